// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A tmpfs of 64 KiB mounted for one test; fill() takes every free byte.
class SmallDisk
{
public:
    // A failure here leaves mounted() false and the reason in error(), so a test can skip itself.
    explicit SmallDisk(const QString &mountPoint)
        : m_mountPoint(mountPoint)
    {
        if (geteuid() != 0) {
            m_error = QStringLiteral("mounting a small tmpfs needs root");
            return;
        }
        QDir().mkpath(mountPoint);
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") !=
            0) {
            m_error = QStringLiteral("mount -t tmpfs failed: %1").arg(strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        // Unmounts only what this object mounted; MNT_DETACH takes the mount out of the tree even
        // while a file on it is still open.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }

    // Call only once mounted() is true: without the mount, the filler would grow on the disk
    // beneath.
    bool fill()
    {
        const QByteArray filler = QFile::encodeName(m_mountPoint + QStringLiteral("/filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(512, 'f');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        // The block loop may stop with fewer than 512 bytes free; single bytes take up any rest.
        while (::write(fd, "f", 1) > 0) {
        }
        // Read before close(), which may change errno; writing that stopped for another reason
        // returns false.
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    void free() { QFile::remove(m_mountPoint + QStringLiteral("/filler")); }

private:
    QString m_mountPoint;
    QString m_error;
    bool m_mounted = false;
};
