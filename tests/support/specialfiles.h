// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// What may stand where the game expects one of its own files, other than a regular file,
// and a way to tell that it was left as it stood.
namespace SpecialFiles {

inline QStringList kinds()
{
    return {QStringLiteral("FIFO"), QStringLiteral("link to a FIFO"),
            QStringLiteral("link to a device"), QStringLiteral("folder")};
}

// Makes kind at path, in a folder that exists; a link's target goes beside it.
inline bool make(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray target = name + "-target";
    if (kind == QLatin1StringView("FIFO"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1StringView("link to a FIFO"))
        return ::mkfifo(target.constData(), 0600) == 0 &&
               ::symlink(target.constData(), name.constData()) == 0;
    if (kind == QLatin1StringView("link to a device")) {
        // A null device of the test's own where it may make one, so that a fault can never
        // replace the system's.
        const bool own = ::mknod(target.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        return ::symlink(own ? target.constData() : "/dev/null", name.constData()) == 0;
    }
    if (kind == QLatin1StringView("folder"))
        return ::mkdir(name.constData(), 0700) == 0;
    return false;
}

// What stands at path: its type and inode, and for a link its target and what that is.
inline QString standing(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    auto describe = [](const struct stat &info) {
        return QStringLiteral("type %1, inode %2").arg(info.st_mode & S_IFMT).arg(info.st_ino);
    };
    struct stat info {
    };
    if (::lstat(name.constData(), &info) != 0)
        return QStringLiteral("nothing");
    if (!S_ISLNK(info.st_mode))
        return describe(info);
    char target[4096];
    const ssize_t length = ::readlink(name.constData(), target, sizeof target);
    QString text = QStringLiteral("link to ") + QFile::decodeName(QByteArray(target, int(length)));
    if (::stat(name.constData(), &info) == 0)
        text += QStringLiteral(", ") + describe(info);
    return text;
}

} // namespace SpecialFiles
