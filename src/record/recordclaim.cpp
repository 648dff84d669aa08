// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordclaim.h"

#include "record/regularfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// A settings file's path and the claim's first line fit in this many bytes.
constexpr qsizetype longestClaim = 16 * 1024;
const QByteArray claimWord = QByteArrayLiteral("moxikin2-claim");

// The ticks since boot at which process pid started (field 22 of its stat): with the process
// number, it names one process for the life of the system.
std::optional<quint64> startTimeOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const QByteArray text = stat.read(4096);
    // The second field, the command's name in parentheses, may hold spaces and parentheses.
    const qsizetype nameEnd = text.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = text.mid(nameEnd + 1).simplified().split(' ');
    constexpr qsizetype startTime = 22 - 3; // the fields after the name begin with the third
    if (fields.size() <= startTime)
        return std::nullopt;
    bool read = false;
    const quint64 ticks = fields[startTime].toULongLong(&read);
    return read ? std::optional(ticks) : std::nullopt;
}

QByteArray identity(const QByteArray &record)
{
    const pid_t self = ::getpid();
    return claimWord + ' ' + QByteArray::number(self) + ' ' +
           QByteArray::number(startTimeOf(self).value_or(0)) + '\n' + record;
}

// Whether a claim's text names the game serving record in process pid.
bool namesTheGame(const QByteArray &text, pid_t pid, const QByteArray &record)
{
    const qsizetype lineEnd = text.indexOf('\n');
    if (lineEnd < 0 || text.mid(lineEnd + 1) != record)
        return false;
    const QList<QByteArray> words = text.left(lineEnd).split(' ');
    if (words.size() != 3 || words[0] != claimWord)
        return false;
    // A holder in another process namespace has numbers that are not ours to look up.
    if (pid == 0)
        return true;
    bool readPid = false;
    bool readTime = false;
    const qint64 written = words[1].toLongLong(&readPid);
    const quint64 started = words[2].toULongLong(&readTime);
    return readPid && readTime && written == pid && startTimeOf(pid) == started;
}

bool isRegularFile(const QByteArray &path)
{
    struct stat named {
    };
    return ::lstat(path.constData(), &named) == 0 && S_ISREG(named.st_mode);
}

struct Holder {
    enum class Kind { None, Game, Other } kind = Kind::None;
    pid_t pid = 0;
};

// Who holds the claim file at path. Never for a claim this process holds: closing the probe
// would let that claim go.
Holder holderOf(const QString &path, const QByteArray &record)
{
    const QByteArray name = QFile::encodeName(path);
    Holder found;
    for (int attempt = 0; attempt < 25; ++attempt) {
        // A game that has just taken the claim writes who it is at once; it gets a moment.
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!isRegularFile(name))
            return {};
        const int fd =
            ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return {};
        struct flock probe {
        };
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        QByteArray text(longestClaim, Qt::Uninitialized);
        ssize_t length = -1;
        const bool asked = ::fcntl(fd, F_GETLK, &probe) == 0;
        if (asked && probe.l_type != F_UNLCK)
            length = ::pread(fd, text.data(), size_t(text.size()), 0);
        ::close(fd);
        if (!asked || probe.l_type == F_UNLCK)
            return {};
        found.pid = probe.l_pid > 0 ? probe.l_pid : 0;
        found.kind = length >= 0 && namesTheGame(text.left(length), found.pid, record)
                         ? Holder::Kind::Game
                         : Holder::Kind::Other;
        if (found.kind == Holder::Kind::Game)
            break;
    }
    return found;
}

RecordClaim::State stateOf(const Holder &holder)
{
    return holder.kind == Holder::Kind::Game ? RecordClaim::State::Taken
                                             : RecordClaim::State::HeldByOther;
}

} // namespace

QString RecordClaim::besidePath(const QString &settingsPath)
{
    // One place whether or not a link's target exists yet: a first save that creates it
    // moves no claim.
    return RegularFile::resolvedPath(settingsPath) + QStringLiteral(".claim");
}

QString RecordClaim::runtimePath(const QString &settingsPath)
{
    // The session's own folder, private to the user; without one there is no second place.
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return QString();
    const QByteArray key =
        QCryptographicHash::hash(QFile::encodeName(RegularFile::resolvedPath(settingsPath)),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(20);
    return folder + QStringLiteral("/moxikin2-") + QString::fromLatin1(key) +
           QStringLiteral(".claim");
}

RecordClaim::RecordClaim(const QString &settingsPath)
    : m_record(QFile::encodeName(RegularFile::resolvedPath(settingsPath)))
{
    const QString beside = besidePath(settingsPath);
    const QString runtime = runtimePath(settingsPath);
    // The settings folder is made here if it is new; the record needs it anyway.
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());
    m_state = claim(beside);
    if (m_state == State::Unavailable && !runtime.isEmpty())
        m_state = claim(runtime);
    if (m_state != State::Held)
        return;
    // A program that found the settings folder closed to new files claims in the runtime
    // folder instead; whichever place this one holds, the other must be free too.
    const QString other = m_path == beside ? runtime : beside;
    const Holder holder = other.isEmpty() ? Holder() : holderOf(other, m_record);
    if (holder.kind != Holder::Kind::None) {
        letGo();
        m_state = stateOf(holder);
        m_holder = holder.pid;
        m_path = other;
    }
}

RecordClaim::~RecordClaim()
{
    letGo();
}

void RecordClaim::letGo()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a program that opened it meanwhile finds it gone once the
    // lock is free, and claims anew. Whatever else has come to stand at the name stays.
    const QByteArray name = QFile::encodeName(m_path);
    struct stat held {
    };
    struct stat named {
    };
    if (::fstat(m_fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
}

bool RecordClaim::signalHolder(int signal) const
{
    if (m_state != State::Taken || m_holder <= 0)
        return false;
    // Held fast by a pidfd, the process's number cannot pass to another between the check
    // and the signal.
    int process = -1;
#ifdef SYS_pidfd_open
    process = int(::syscall(SYS_pidfd_open, m_holder, 0));
    if (process < 0 && errno != ENOSYS)
        return false;
#endif
    const Holder holder = holderOf(m_path, m_record);
    bool sent = false;
    if (holder.kind == Holder::Kind::Game && holder.pid == m_holder) {
#ifdef SYS_pidfd_send_signal
        if (process >= 0)
            sent = ::syscall(SYS_pidfd_send_signal, process, signal, nullptr, 0) == 0;
        else
#endif
            sent = ::kill(m_holder, signal) == 0;
    }
    if (process >= 0)
        ::close(process);
    return sent;
}

RecordClaim::State RecordClaim::claim(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A link, a FIFO or a device at the claim's name is not the game's: it is left as it
        // is, and the claim made elsewhere.
        struct stat named {
        };
        if (::lstat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode))
            return State::Unavailable;
        const int fd =
            ::open(name.constData(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0)
            return State::Unavailable;
        struct stat opened {
        };
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return State::Unavailable;
        }
        struct flock lock {
        };
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(fd, F_SETLK, &lock) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != EACCES && error != EAGAIN)
                return State::Unavailable; // no locks on this file system
            const Holder holder = holderOf(path, m_record);
            if (holder.kind == Holder::Kind::None)
                continue; // let go meanwhile
            m_holder = holder.pid;
            m_path = path;
            return stateOf(holder);
        }
        // The holder before us may have removed the file as it ended: a lock on a file
        // that no longer has this name claims nothing.
        if (::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino) {
            const QByteArray text = identity(m_record);
            // Unwritten (a full disk), the claim still holds: a later start cannot confirm
            // it, and so neither signals this program nor runs beside it.
            [[maybe_unused]] const bool written =
                ::ftruncate(fd, 0) == 0 &&
                ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size();
            m_fd = fd;
            m_path = path;
            return State::Held;
        }
        ::close(fd);
    }
    return State::Unavailable;
}
