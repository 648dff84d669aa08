// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The one way the game writes a file of its own (the record, the player's choices): a new
// file beside the old, flushed to the disk and renamed over it, so that a crash or a kill
// leaves the old file or the new one, never a torn one.
namespace AtomicFile {

// Replaces the file at path, or the file a link there leads to, with bytes. True only when
// every step succeeded, the flush to the disk included; otherwise error says why, in words a
// message can show. Only a regular file or nothing is replaced: a FIFO, a device or a folder
// there stays as it is. The folder must exist.
bool replace(const QString &path, const QByteArray &bytes, QString &error);

// Removes what a killed replace of path left beside it: plain files named as its temporary
// copies, nothing else. Only for the one program that serves the file.
void removeLeftovers(const QString &path);

} // namespace AtomicFile
