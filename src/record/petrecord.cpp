// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/petrecord.h"

#include "record/counter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString PetRecord::section()
{
    return QStringLiteral("Pet Data");
}

QString PetRecord::defaultFilePath(const QString &applicationName)
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/moxikin2/") + applicationName + QStringLiteral(".ini");
}

PetRecord::PetRecord(const QString &filePath)
    : m_filePath(filePath)
{
    clearStaleLock();
    openSettings();
}

PetRecord::~PetRecord() = default;

void PetRecord::openSettings()
{
    auto settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    // QSaveFile underneath: the file is replaced whole or not at all.
    settings->setAtomicSyncRequired(true);
    m_settings = std::move(settings);
}

QString PetRecord::storedKey(const QString &key) const
{
    const QString exact = section() + QLatin1Char('/') + key;
    if (m_settings->contains(exact))
        return exact;
    m_settings->beginGroup(section());
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    for (const QString &candidate : keys) {
        if (candidate.compare(key, Qt::CaseInsensitive) == 0)
            return section() + QLatin1Char('/') + candidate;
    }
    return QString();
}

QString PetRecord::get(const QString &key) const
{
    const QString stored = storedKey(key);
    if (stored.isEmpty())
        return QString();
    const QVariant value = m_settings->value(stored);
    // A hand-edited line such as "Name=a,b" parses as a list; read it back as typed.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool PetRecord::save(const QString &key, const QString &value)
{
    // Replace the key whatever its stored case, so that one entry remains.
    for (QString stored = storedKey(key); !stored.isEmpty(); stored = storedKey(key))
        m_settings->remove(stored);
    m_settings->setValue(section() + QLatin1Char('/') + key, value);
    return commit();
}

bool PetRecord::deleteSection()
{
    m_settings->remove(section());
    return commit();
}

bool PetRecord::deleteApplicationEntry()
{
    m_settings->clear();
    return commit();
}

int16_t PetRecord::counter(const QString &key) const
{
    return textToCounter(get(key)).value_or(int16_t(1));
}

bool PetRecord::saveCounter(const QString &key, int16_t value)
{
    return save(key, counterToText(value));
}

void PetRecord::setSaveFailureHandler(std::function<void(const QString &)> handler)
{
    m_onSaveFailure = std::move(handler);
}

bool PetRecord::commit()
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // QSettings keeps its first error for good. A fresh object, opened while the old one
    // holds the unsaved changes, tries them again: after a full disk has room again, the
    // next save carries what the failed one could not.
    if (m_settings->status() == QSettings::AccessError)
        openSettings();
    m_settings->sync();
    if (m_settings->status() == QSettings::AccessError) {
        if (m_onSaveFailure)
            m_onSaveFailure(QStringLiteral("%1 could not be written.").arg(m_filePath));
        return false;
    }
    return true;
}

void PetRecord::clearStaleLock() const
{
    // A save killed between creating its lock file and writing its process number into it
    // leaves the file empty, and QSettings would wait half a minute before calling it stale.
    // A live writer fills it within microseconds, so an empty one a second old is a leftover
    // of an earlier run; looked for once, as the record opens, not at every save.
    const QFileInfo lock(m_filePath + QStringLiteral(".lock"));
    if (lock.exists() && lock.size() == 0 &&
        lock.lastModified().msecsTo(QDateTime::currentDateTime()) > 1000)
        QFile::remove(lock.filePath());
}
