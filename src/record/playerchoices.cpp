// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/playerchoices.h"

#include "record/atomicfile.h"
#include "record/inicodec.h"
#include "record/inidocument.h"
#include "record/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString section = QStringLiteral("Choices");

void putValue(QMap<QString, QString> &values, const QString &key, const QString &value)
{
    values.removeIf(
        [&key](auto entry) { return entry.key().compare(key, Qt::CaseInsensitive) == 0; });
    values.insert(key, value);
}
} // namespace

QString PlayerChoices::filePathBeside(const QString &recordFilePath)
{
    const QFileInfo record(recordFilePath);
    return record.absolutePath() + QStringLiteral("/choices/") + record.fileName();
}

PlayerChoices::PlayerChoices(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    // The file is beside the record, which one program at a time serves: a temporary copy
    // still there was left by a kill.
    AtomicFile::removeLeftovers(m_filePath);
    read();
}

void PlayerChoices::read()
{
    m_values.clear();
    m_unreadable.clear();
    QFile file;
    const RegularFile::Opened opened = RegularFile::openForReading(file, m_filePath, m_unreadable);
    if (opened != RegularFile::Opened::Yes)
        return;
    const QByteArray text = file.read(largestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        m_unreadable = file.errorString();
        return;
    }
    if (text.size() > largestFile) {
        //: Why the player's choices file could not be read; follows its path in a sentence.
        m_unreadable = tr("it is larger than a choices file can be");
        return;
    }
    // The section's name in any case, as players have written it by hand.
    IniDocument document(section, Qt::CaseInsensitive);
    document.parse(text);
    for (const QString &key : document.keys()) {
        if (!key.isEmpty())
            m_values.insert(key, document.value(key));
    }
}

bool PlayerChoices::isOn(const Choice &choice) const
{
    for (const QMap<QString, QString> *values : {&m_chosen, &m_values}) {
        for (auto it = values->cbegin(); it != values->cend(); ++it) {
            if (it.key().compare(choice.key, Qt::CaseInsensitive) != 0)
                continue;
            const QString &value = it.value();
            if (value.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0 ||
                value == QLatin1Char('1'))
                return true;
            if (value.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0 ||
                value == QLatin1Char('0'))
                return false;
        }
    }
    // A hand-edited value that is neither reads as the player never chose.
    return choice.byDefault;
}

bool PlayerChoices::set(const Choice &choice, bool on)
{
    const bool was = isOn(choice);
    putValue(m_chosen, QString(choice.key), on ? QStringLiteral("true") : QStringLiteral("false"));
    const bool written = write();
    if (was != on)
        emit changed();
    return written;
}

bool PlayerChoices::write()
{
    // What a file that could not be read holds would be lost by a replace: it is read again
    // first, and left as it is while it stays unreadable.
    if (!m_unreadable.isEmpty())
        read();
    const QString shown = QDir::toNativeSeparators(m_filePath);
    // Through a link to the file it names; a FIFO, device or folder there is never replaced.
    const QString target = RegularFile::resolvedPath(m_filePath);
    const RegularFile::Kind kind = RegularFile::kindOf(target);
    if (kind == RegularFile::Kind::Other) {
        //: %1 is the path of the player's choices file.
        m_error = tr("%1 is not a regular file; Moxikin 2 leaves it as it is.").arg(shown);
        return false;
    }
    if (kind == RegularFile::Kind::Regular && !m_unreadable.isEmpty()) {
        //: %1 is the path of the player's choices file, %2 the reason.
        m_error =
            tr("%1 could not be read (%2); Moxikin 2 leaves it as it is.").arg(shown, m_unreadable);
        return false;
    }
    for (auto it = m_chosen.cbegin(); it != m_chosen.cend(); ++it)
        putValue(m_values, it.key(), it.value());
    // The keys in the order of their names, whatever order the choices were made in.
    QByteArray text = '[' + IniCodec::encodeKey(section) + "]\n";
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        text += IniCodec::encodeKey(it.key()) + '=' + IniCodec::encodeValue(it.value()) + '\n';

    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QString error;
    if (!AtomicFile::replace(target, text, error)) {
        //: %1 is the path of the player's choices file, %2 the reason.
        m_error = tr("%1 could not be written (%2).").arg(shown, error);
        return false;
    }
    m_error.clear();
    return true;
}
