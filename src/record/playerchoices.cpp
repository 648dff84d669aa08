// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/playerchoices.h"

#include "record/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString section = QStringLiteral("[Choices]");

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
        m_unreadable = QStringLiteral("it is larger than a choices file can be");
        return;
    }
    bool inSection = false;
    for (const QByteArray &bytes : text.split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inSection && equals > 0)
            m_values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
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
        m_error =
            QStringLiteral("%1 is not a regular file; Moxikin 2 leaves it as it is.").arg(shown);
        return false;
    }
    if (kind == RegularFile::Kind::Regular && !m_unreadable.isEmpty()) {
        m_error = QStringLiteral("%1 could not be read (%2); Moxikin 2 leaves it as it is.")
                      .arg(shown, m_unreadable);
        return false;
    }
    for (auto it = m_chosen.cbegin(); it != m_chosen.cend(); ++it)
        putValue(m_values, it.key(), it.value());
    QByteArray text = section.toUtf8() + '\n';
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';

    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        m_error = QStringLiteral("%1 could not be written (%2).").arg(shown, file.errorString());
        return false;
    }
    m_error.clear();
    return true;
}
