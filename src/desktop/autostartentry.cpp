// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/autostartentry.h"

#include "record/regularfile.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <climits>
#include <unistd.h>

namespace {

// A desktop entry is a few hundred bytes; what lies past this is not read.
constexpr qint64 longestEntry = 64 * 1024;

// Why the running program cannot be named in an entry when Qt gives no path for it: it does
// so for an executable whose path is not UTF-8, and an entry holds only UTF-8.
QString whyNoProgramPath()
{
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString shown = length > 0 && length < path.size() ? utf8(path.left(length)) : QString();
    if (shown.isEmpty() || !utf8.hasError()) {
        return QCoreApplication::translate("AutostartEntry",
                                           "The program's own path is not known, so the desktop "
                                           "cannot be told how to start it.");
    }
    //: %1 is the program's path; a desktop entry is the file that starts it with the session.
    return QCoreApplication::translate(
               "AutostartEntry",
               "The program's path %1 is not UTF-8, which a desktop entry cannot hold. Rename its "
               "folders or the program so that the path is UTF-8.")
        .arg(shown);
}

// The string escapes of a desktop entry value.
QString escapeString(QString value)
{
    return value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

} // namespace

AutostartEntry::AutostartEntry(const QString &programPath)
    : m_programPath(programPath)
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    m_filePath = base + QStringLiteral("/autostart/") + QLatin1StringView(Desktop::entryId) +
                 QStringLiteral(".desktop");
}

QString AutostartEntry::execValue(const QString &programPath)
{
    QString exec = programPath;
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (std::any_of(exec.cbegin(), exec.cend(), [](QChar c) { return reserved.contains(c); })) {
        QString quoted;
        for (QChar c : std::as_const(exec)) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        exec = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // A percent sign would start a field code.
    exec.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return escapeString(exec);
}

QString AutostartEntry::notAFile() const
{
    //: %1 is a file's path.
    return QCoreApplication::translate("AutostartEntry",
                                       "%1 is not a regular file; Moxikin 2 leaves it as it is.")
        .arg(QDir::toNativeSeparators(m_filePath));
}

bool AutostartEntry::isPresent() const
{
    // A FIFO or a device there is never waited on, and counts as no entry.
    QFile file;
    QString error;
    if (RegularFile::openForReading(file, m_filePath, error) != RegularFile::Opened::Yes)
        return false;
    // Desktops turn an entry off instead of deleting it with one of these two keys.
    bool inEntry = false;
    const QByteArray text = file.read(longestEntry);
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed().replace(" ", "");
        if (line.startsWith('['))
            inEntry = line == "[DesktopEntry]";
        else if (inEntry && (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false"))
            return false;
    }
    return true;
}

bool AutostartEntry::add()
{
    if (m_programPath.isEmpty()) {
        m_error = whyNoProgramPath();
        return false;
    }
    // A path with a line break or another control character has no safe form in an entry.
    if (hasControlCharacter(m_programPath) || QDir::isRelativePath(m_programPath)) {
        m_error = QCoreApplication::translate(
            "AutostartEntry", "The program's path cannot be written in a desktop entry.");
        return false;
    }
    // Through a link to the file it names; a FIFO, device or folder there is never replaced.
    const QString target = RegularFile::resolvedPath(m_filePath);
    if (RegularFile::kindOf(target) == RegularFile::Kind::Other) {
        m_error = notAFile();
        return false;
    }
    // Named and described in every language the game speaks, in the installed entry's words.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Moxikin 2\n"
                                        "Name[de]=Moxikin 2\n"
                                        "Name[es]=Moxikin 2\n"
                                        "Name[fr]=Moxikin 2\n"
                                        "Comment=Adopt a small animal and look after it\n"
                                        "Comment[de]=Adoptiere ein kleines Tier und pflege es\n"
                                        "Comment[es]=Adopta un animalito y cuida de él\n"
                                        "Comment[fr]=Adopte un petit animal et prends soin de lui\n"
                                        "Exec=%1\n"
                                        "TryExec=%2\n"
                                        "Icon=%3\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execValue(m_programPath), escapeString(m_programPath),
                                  QLatin1StringView(Desktop::entryId));

    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(target);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        //: %1 is a file's path, %2 the reason.
        m_error = QCoreApplication::translate("AutostartEntry", "%1 could not be written (%2).")
                      .arg(m_filePath, file.errorString());
        return false;
    }
    m_error.clear();
    return true;
}

bool AutostartEntry::remove()
{
    // A link to an entry is taken away; what it names, and a dangling link, which starts
    // nothing, stay. A FIFO, device or folder there is no entry of this program's.
    const RegularFile::Kind kind = RegularFile::kindOf(m_filePath);
    if (kind == RegularFile::Kind::Other) {
        m_error = notAFile();
        return false;
    }
    QFile file(m_filePath);
    if (kind == RegularFile::Kind::Regular && !file.remove()) {
        //: %1 is a file's path, %2 the reason.
        m_error = QCoreApplication::translate("AutostartEntry", "%1 could not be removed (%2).")
                      .arg(m_filePath, file.errorString());
        return false;
    }
    m_error.clear();
    return true;
}
