// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordclaim.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The settings file itself where its path is a link: two names for one pet share a claim.
QString resolved(const QString &settingsPath)
{
    const QFileInfo info(settingsPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

std::optional<pid_t> RecordClaim::holderOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct flock probe {
    };
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool asked = ::fcntl(fd, F_GETLK, &probe) == 0;
    ::close(fd);
    if (!asked || probe.l_type == F_UNLCK)
        return std::nullopt;
    return probe.l_pid > 0 ? probe.l_pid : 0;
}

QString RecordClaim::besidePath(const QString &settingsPath)
{
    return resolved(settingsPath) + QStringLiteral(".claim");
}

QString RecordClaim::runtimePath(const QString &settingsPath)
{
    // The session's own folder, private to the user; without one there is no second place.
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return QString();
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(resolved(settingsPath)),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(20);
    return folder + QStringLiteral("/moxikin2-") + QString::fromLatin1(key) +
           QStringLiteral(".claim");
}

RecordClaim::RecordClaim(const QString &settingsPath)
{
    const QString beside = besidePath(settingsPath);
    const QString runtime = runtimePath(settingsPath);
    // The settings folder is made here if it is new; the record needs it anyway.
    QDir().mkpath(QFileInfo(beside).absolutePath());
    m_state = claim(beside);
    if (m_state == State::Unavailable && !runtime.isEmpty())
        m_state = claim(runtime);
    if (m_state != State::Held)
        return;
    // A program that found the settings folder closed to new files claims in the runtime
    // folder instead; whichever place this one holds, the other must be free too.
    const QString other = m_path == beside ? runtime : beside;
    if (const std::optional<pid_t> pid = other.isEmpty() ? std::nullopt : holderOf(other)) {
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_fd);
        m_fd = -1;
        m_state = State::Taken;
        m_holder = *pid;
        m_path = other;
    }
}

RecordClaim::~RecordClaim()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a program that opened it meanwhile finds it gone once the
    // lock is free, and claims anew.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

RecordClaim::State RecordClaim::claim(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return State::Unavailable;
        struct flock lock {
        };
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(fd, F_SETLK, &lock) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != EACCES && error != EAGAIN)
                return State::Unavailable; // no locks on this file system
            if (const std::optional<pid_t> pid = holderOf(path)) {
                m_holder = *pid;
                m_path = path;
                return State::Taken;
            }
            continue; // let go meanwhile
        }
        // The holder before us may have removed the file as it ended: a lock on a file
        // that no longer has this name claims nothing.
        struct stat opened {
        };
        struct stat named {
        };
        if (::fstat(fd, &opened) == 0 && ::stat(name.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            m_fd = fd;
            m_path = path;
            return State::Held;
        }
        ::close(fd);
    }
    return State::Unavailable;
}
