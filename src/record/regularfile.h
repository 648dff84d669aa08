// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFile;

// The files beside the record are the player's, and anything may stand at their names: a
// link a dotfile manager made, a FIFO, a device. The game reads and replaces only regular
// files, follows links only to find one, and never waits on what is not a file.
namespace RegularFile {

enum class Kind {
    Missing, // nothing at the path, or a link whose target does not exist (yet)
    Regular, // a regular file, or a link to one
    Other    // a folder, FIFO, device or socket, or a link to one, or a loop of links
};

// What stands at path, links followed.
Kind kindOf(const QString &path);

// The path with every link at its end followed, also when the last target does not exist yet,
// so that it names the same place before and after a save creates that target. A relative
// target is taken from the link's own folder. Folders along the way are not resolved.
QString resolvedPath(const QString &path);

enum class Opened { Yes, Missing, Refused };
// Opens path for reading when it is a regular file or a link to one. Never blocks: a FIFO or
// a device is refused without waiting for a writer. On Refused, error says why, in words a
// message box can show.
Opened openForReading(QFile &file, const QString &path, QString &error);

} // namespace RegularFile
