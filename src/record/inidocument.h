// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A settings file in the INI form that QSettings reads and writes, held as text: one section
// is taken apart into keys and values, everything else is kept byte for byte and written
// back as it was. Values read and written here mean to QSettings what they mean here, so a
// file stays readable by any version of the game.
class IniDocument
{
public:
    // The section's name matches as QSettings matches it, in its case, unless told otherwise.
    explicit IniDocument(const QString &section,
                         Qt::CaseSensitivity sectionCase = Qt::CaseSensitive);

    // How much of a file may lie outside the section's own keys before the rest is dropped
    // from memory (trimmed): only the keys that isOwnKey accepts are then kept.
    struct Budget {
        qsizetype outsideBytes = -1; // no limit when negative
        std::function<bool(const QString &key)> isOwnKey;
    };
    void parse(QByteArrayView bytes, const Budget &budget);
    void parse(QByteArrayView bytes) { parse(bytes, Budget()); }
    QByteArray toBytes() const;

    // True when parse() kept only the section's own keys because the rest was too large.
    bool trimmed() const { return m_trimmed; }

    // The stored value, or a null text when the key is missing. The key matches exactly,
    // else without regard to case.
    QString value(const QString &key) const;
    // The section's keys in the order of the file, each spelling of a key once.
    QStringList keys() const;
    // True when the key is stored in any case, also with the empty text.
    bool contains(const QString &key) const { return m_index.contains(key.toCaseFolded()); }
    // Replaces the key in whatever case it is stored, so that one entry remains.
    void setValue(const QString &key, const QString &value);
    // Drops the section with its keys and subsections; the rest of the file stays.
    void removeSection();
    void clear();

private:
    struct Entry {
        QString key;
        QString value;
        mutable QByteArray line; // the encoded "key=value\n", made when first written
        bool removed = false;
    };
    struct Block {
        enum class Kind { Other, Section, Subsection } kind = Kind::Other;
        QByteArray raw; // the block as it stood in the file, from its header line on
        QByteArray end; // for the file's last block: what ends its last line
    };

    void addEntry(const QString &key, const QString &value);
    void writeSection(QByteArray &out) const;

    QString m_section;
    Qt::CaseSensitivity m_sectionCase;
    QList<Block> m_blocks;
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_exact;        // key -> its entry
    QHash<QString, QList<qsizetype>> m_index; // case-folded key -> entries in file order
    bool m_trimmed = false;
};
