// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QMap>
#include <QObject>
#include <QString>

// One of the player's on-or-off choices: its key in the choices file and its value until the
// player changes it.
struct Choice {
    QLatin1StringView key;
    bool byDefault;
};

// Every choice of the player, spelled once.
namespace Choices {
inline constexpr Choice sleepWhileAway{QLatin1StringView("SleepWhileAway"), false};
inline constexpr Choice keepAbove{QLatin1StringView("KeepAbove"), false};
inline constexpr Choice showInPanel{QLatin1StringView("ShowInPanel"), false};
} // namespace Choices

// The player's choices: options that belong to the player, not to the pet. They live in a file
// of their own beside the pet record, so the pet's death or a reset keeps them.
class PlayerChoices : public QObject
{
    Q_OBJECT
public:
    // ${XDG_CONFIG_HOME:-$HOME/.config}/moxikin2/choices/<application name>.ini for the record
    // .../moxikin2/<application name>.ini: no application's record can have this name.
    static QString filePathBeside(const QString &recordFilePath);

    explicit PlayerChoices(const QString &filePath, QObject *parent = nullptr);

    QString filePath() const { return m_filePath; }

    // A file that is no regular file (a FIFO, a device, a folder), or cannot be read, reads
    // as the player never chose, and is left as it is.
    bool isOn(const Choice &choice) const;
    // Holds for this run whatever happens; written to the disk at once by an atomic replace.
    // False, with errorString() saying why, when the file could not be written, or could not
    // be read and so would lose what it holds.
    bool set(const Choice &choice, bool on);
    QString errorString() const { return m_error; }

    // The game writes a few dozen bytes; a larger file is no choices file of its.
    static constexpr qint64 largestFile = 64 * 1024;

signals:
    void changed();

private:
    void read();
    bool write();

    QString m_filePath;
    // Every key of the file's section, also those of choices this version does not know.
    QMap<QString, QString> m_values;
    // The choices made in this run, which hold whatever the file does.
    QMap<QString, QString> m_chosen;
    QString m_unreadable; // why the file could not be read, when it could not
    QString m_error;
};
