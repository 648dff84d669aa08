// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The desktop's autostart entry for this program: while it is there, the desktop starts the
// program as the player's session begins (XDG autostart).
class AutostartEntry
{
public:
    // ${XDG_CONFIG_HOME:-$HOME/.config}/autostart/<desktop entry id>.desktop, starting the
    // executable at programPath.
    explicit AutostartEntry(const QString &programPath);

    QString filePath() const { return m_filePath; }

    // There, and not hidden or turned off by the desktop's own settings. A FIFO, a device or
    // a folder at the entry's path is no entry, and is left as it is.
    bool isPresent() const;
    // Written by an atomic replace; false, with errorString() saying why, when it cannot be:
    // also when programPath is empty, as Qt gives it for a path that is not UTF-8.
    bool add();
    bool remove();
    QString errorString() const { return m_error; }

    // The entry's Exec value that runs programPath with no arguments, quoted and escaped as
    // the desktop entry format requires, whatever characters the path holds.
    static QString execValue(const QString &programPath);

private:
    QString notAFile() const;

    QString m_filePath;
    QString m_programPath;
    QString m_error;
};
