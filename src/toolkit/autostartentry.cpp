// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/autostartentry.h"

#include "version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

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

bool AutostartEntry::isPresent() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Desktops turn an entry off instead of deleting it with one of these two keys.
    bool inEntry = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed().replace(" ", "");
        if (line.startsWith('['))
            inEntry = line == "[DesktopEntry]";
        else if (inEntry && (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false"))
            return false;
    }
    return true;
}

bool AutostartEntry::add()
{
    // A path with a line break or another control character has no safe form in an entry.
    if (hasControlCharacter(m_programPath) || QDir::isRelativePath(m_programPath)) {
        m_error = QStringLiteral("The program's path cannot be written in a desktop entry.");
        return false;
    }
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Moxikin 2\n"
                                        "Comment=Adopt a small animal and look after it\n"
                                        "Exec=%1\n"
                                        "TryExec=%2\n"
                                        "Icon=%3\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execValue(m_programPath), escapeString(m_programPath),
                                  QLatin1StringView(Desktop::entryId));

    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_error =
            QStringLiteral("%1 could not be written (%2).").arg(m_filePath, file.errorString());
        return false;
    }
    m_error.clear();
    return true;
}

bool AutostartEntry::remove()
{
    QFile file(m_filePath);
    if (file.exists() && !file.remove()) {
        m_error =
            QStringLiteral("%1 could not be removed (%2).").arg(m_filePath, file.errorString());
        return false;
    }
    m_error.clear();
    return true;
}
