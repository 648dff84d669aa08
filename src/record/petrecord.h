// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The pet record: every value the game keeps between runs, as texts in the section
// "Pet Data" of one INI file per application name. Keys match without regard to case.
class PetRecord
{
public:
    static QString section();
    // ${XDG_CONFIG_HOME:-$HOME/.config}/moxikin2/<applicationName>.ini
    static QString defaultFilePath(const QString &applicationName);

    explicit PetRecord(const QString &filePath);
    ~PetRecord();

    QString filePath() const { return m_filePath; }

    // The stored text, or the empty text when the key is missing.
    QString get(const QString &key) const;
    // Written through to disk at once; false when the file could not be written.
    bool save(const QString &key, const QString &value);
    bool deleteSection();
    bool deleteApplicationEntry();

    // A missing or unreadable counter reads as 1, the value a fresh pet starts with.
    int16_t counter(const QString &key) const;
    bool saveCounter(const QString &key, int16_t value);

    // Called with a reason whenever a change could not reach the disk.
    void setSaveFailureHandler(std::function<void(const QString &reason)> handler);

private:
    QString storedKey(const QString &key) const;
    bool commit();
    void openSettings();
    void clearStaleLock() const;

    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
    std::function<void(const QString &)> m_onSaveFailure;
};
