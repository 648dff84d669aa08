// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {
// As many links as the kernel follows before it gives up with ELOOP.
constexpr int longestLinkChain = 40;

QString notAFile(const QString &path)
{
    //: %1 is a file's path.
    return QCoreApplication::translate("RegularFile", "%1 is not a regular file")
        .arg(QDir::toNativeSeparators(path));
}
} // namespace

Kind kindOf(const QString &path)
{
    struct stat info {
    };
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &info) == 0)
        return S_ISREG(info.st_mode) ? Kind::Regular : Kind::Other;
    // A loop of links, or a link into a folder that cannot be searched, stands there and is
    // left alone. Where nothing stands (a dangling link counts as nothing, a folder above
    // that is missing or unreadable hides nothing) a save may try, and tells its own error.
    if (errno != ENOENT && ::lstat(name.constData(), &info) == 0)
        return Kind::Other;
    return Kind::Missing;
}

QString resolvedPath(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < longestLinkChain; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            break;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            break;
        current = QDir::cleanPath(QDir(info.absolutePath()).absoluteFilePath(target));
    }
    return current;
}

Opened openForReading(QFile &file, const QString &path, QString &error)
{
    // A device is not even opened: opening some (a tape, a modem line) acts on the device.
    struct stat info {
    };
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return Opened::Missing;
        error = QString::fromLocal8Bit(std::strerror(errno));
        return Opened::Refused;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notAFile(path);
        return Opened::Refused;
    }
    // O_NONBLOCK: should a FIFO take the file's place meanwhile, opening it with no writer
    // would wait for one forever.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Opened::Missing;
        error = QString::fromLocal8Bit(std::strerror(errno));
        return Opened::Refused;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = notAFile(path);
        return Opened::Refused;
    }
    // A regular file never blocks; reads go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = file.errorString();
        return Opened::Refused;
    }
    return Opened::Yes;
}

} // namespace RegularFile
