// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/inidocument.h"
#include "record/regularfile.h"

#include <QString>

#include <cstdint>
#include <functional>

struct stat;

// The pet record: every value the game keeps between runs, as texts in the section
// "Pet Data" of one INI file per application name. Keys match without regard to case.
// Gets are answered from memory; every change replaces the file on disk at once, whole or
// not at all. One program at a time opens a settings file (RecordClaim sees to it).
class PetRecord
{
public:
    static QString section();
    // ${XDG_CONFIG_HOME:-$HOME/.config}/moxikin2/<applicationName>.ini
    static QString defaultFilePath(const QString &applicationName);

    // Reads the file, and clears what a killed save of an earlier run left beside it: only
    // what certainly is such a leftover, never a file the player may have made.
    explicit PetRecord(const QString &filePath);
    ~PetRecord();
    PetRecord(const PetRecord &) = delete;
    PetRecord &operator=(const PetRecord &) = delete;

    QString filePath() const { return m_filePath; }

    // The stored text, or the empty text when the key is missing.
    QString get(const QString &key) const;
    // True when the key is stored, also with the empty text.
    bool contains(const QString &key) const { return m_document.contains(key); }
    // True only when the file on disk holds the change.
    bool save(const QString &key, const QString &value);
    // Several keys in one write, in their order: all of them reach the disk, or none.
    bool saveAll(const QList<std::pair<QString, QString>> &values);
    bool deleteSection();
    bool deleteApplicationEntry();

    // A missing or unreadable counter reads as 1, the value a fresh pet starts with.
    int16_t counter(const QString &key) const;
    bool saveCounter(const QString &key, int16_t value);

    // Called with a reason whenever a change did not reach the disk. A file that cannot be
    // read, or is no regular file (a FIFO, a device, a folder), is left as it is and every
    // change fails, until the file can be read again: it is then read before the next change.
    void setSaveFailureHandler(std::function<void(const QString &reason)> handler);
    // Why the file could not be read when the record last tried, in words for the player;
    // empty when it was read, or when there is none yet.
    QString unreadableReason() const { return m_unreadable; }

    // A file that holds more than this besides the pet's own keys is moved aside as the
    // record opens, or at the next change when it has grown so while the game runs: a pet's
    // record is a few hundred bytes, and every save writes the file.
    static constexpr qsizetype largestOtherContent = 256 * 1024;
    // Where the whole file was kept when it was last moved aside, and its size; empty
    // otherwise. The settings file then holds the pet's own keys alone.
    QString movedAsidePath() const { return m_movedAsidePath; }
    qint64 movedAsideSize() const { return m_movedAsideSize; }
    // Called after a change that moved the file aside; a move as the record opens is known
    // from movedAsidePath().
    void setMovedAsideHandler(std::function<void()> handler);

private:
    struct Stamp {
        RegularFile::Kind kind = RegularFile::Kind::Missing;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        qint64 changed = 0;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const QString &path);
    static Stamp stampOf(int fd);
    static Stamp stampOf(const struct stat &info);

    void load();
    bool moveAside(qint64 size);
    bool change(const std::function<void(IniDocument &)> &edit);
    bool write(QString &reason);
    void clearLeftovers() const;

    QString m_filePath;
    IniDocument m_document;
    std::function<void(const QString &)> m_onSaveFailure;
    std::function<void()> m_onMovedAside;
    Stamp m_stamp;          // the file as this record last read or wrote it
    bool m_unsaved = false; // a change that the file does not hold yet
    QString m_unreadable;   // why the file could not be read when last tried; it is left as it is
    bool m_movedAsideNow = false; // by the change under way
    QString m_movedAsidePath;
    qint64 m_movedAsideSize = 0;
};
