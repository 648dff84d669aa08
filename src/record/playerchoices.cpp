// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/playerchoices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString section = QStringLiteral("[Choices]");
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
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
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
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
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
    // A hand-edited value that is neither reads as the player never chose.
    return choice.byDefault;
}

bool PlayerChoices::set(const Choice &choice, bool on)
{
    const bool was = isOn(choice);
    m_values.removeIf([&choice](auto entry) {
        return entry.key().compare(choice.key, Qt::CaseInsensitive) == 0;
    });
    m_values.insert(QString(choice.key), on ? QStringLiteral("true") : QStringLiteral("false"));
    const bool written = write();
    if (was != on)
        emit changed();
    return written;
}

bool PlayerChoices::write()
{
    QByteArray text = section.toUtf8() + '\n';
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';

    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        m_error =
            QStringLiteral("%1 could not be written (%2).").arg(m_filePath, file.errorString());
        return false;
    }
    m_error.clear();
    return true;
}
