// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/petrecord.h"

#include "record/atomicfile.h"
#include "record/counter.h"
#include "record/recordkeys.h"
#include "record/regularfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The keys the game itself reads and writes; what a moved-aside file keeps in place.
bool isPetKey(const QString &key)
{
    return std::any_of(
        std::begin(RecordKeys::all), std::end(RecordKeys::all),
        [&key](QLatin1StringView known) { return key.compare(known, Qt::CaseInsensitive) == 0; });
}

// The lock file that the versions built on QSettings took beside the file for each save,
// where a kill left it: empty, or in QLockFile's form ("<pid>\n<application>\n<host>...")
// with this program's name, and held by no running program. Anything else of that name may
// be another program's or the player's, and stays.
void removeLeftoverLock(const QString &path, const QString &applicationName)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat found {
    };
    if (::lstat(name.constData(), &found) != 0 || !S_ISREG(found.st_mode))
        return;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    constexpr qsizetype largestLock = 4096;
    struct stat info {
    };
    bool leftover = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                    info.st_ino == found.st_ino && info.st_size <= largestLock;
    if (leftover && info.st_size > 0) {
        QByteArray text(largestLock + 1, Qt::Uninitialized);
        const ssize_t n = ::read(fd, text.data(), size_t(text.size()));
        text.truncate(std::max<ssize_t>(n, 0));
        const QList<QByteArray> lines = text.split('\n');
        bool isPid = false;
        leftover = n > 0 && n <= largestLock && lines.size() >= 3 &&
                   lines.at(0).toLongLong(&isPid) > 0 && isPid &&
                   QString::fromUtf8(lines.at(1)) == applicationName;
    }
    // QLockFile holds both kinds of lock while a program holds the file.
    struct flock probe {
    };
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    leftover = leftover && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
               ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type == F_UNLCK;
    struct stat now {
    };
    if (leftover && ::lstat(name.constData(), &now) == 0 && now.st_dev == info.st_dev &&
        now.st_ino == info.st_ino)
        ::unlink(name.constData());
    ::close(fd);
}

QString couldNotBeRead(const QString &path, const QString &error)
{
    //: %1 is the pet's file, %2 the reason.
    return QCoreApplication::translate("PetRecord",
                                       "%1 could not be read (%2), so it is left as it is.")
        .arg(path, error);
}

} // namespace

QString PetRecord::section()
{
    return QStringLiteral("Pet Data");
}

QString PetRecord::defaultFilePath(const QString &applicationName)
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/moxikin2/") + applicationName + QStringLiteral(".ini");
}

PetRecord::PetRecord(const QString &filePath)
    : m_filePath(filePath)
    , m_document(section())
{
    clearLeftovers();
    load();
    // Program tells of a move at the start itself.
    m_movedAsideNow = false;
}

PetRecord::~PetRecord() = default;

PetRecord::Stamp PetRecord::stampOf(const QString &path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {errno == ENOENT ? RegularFile::Kind::Missing : RegularFile::Kind::Other};
    return stampOf(info);
}

PetRecord::Stamp PetRecord::stampOf(int fd)
{
    struct stat info {
    };
    return ::fstat(fd, &info) == 0 ? stampOf(info) : Stamp{RegularFile::Kind::Other};
}

PetRecord::Stamp PetRecord::stampOf(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return {RegularFile::Kind::Other};
    return {RegularFile::Kind::Regular,
            quint64(info.st_dev),
            quint64(info.st_ino),
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

void PetRecord::load()
{
    QFile file;
    QString error;
    switch (RegularFile::openForReading(file, m_filePath, error)) {
    case RegularFile::Opened::Missing:
        // Nothing to read: the record keeps what it holds, and the next save writes it.
        m_unreadable.clear();
        m_stamp = {};
        return;
    case RegularFile::Opened::Refused: {
        // What the record holds stays in memory meanwhile, and the file stays as it is.
        struct stat info {
        };
        const bool notAFile =
            ::stat(QFile::encodeName(m_filePath).constData(), &info) == 0 && !S_ISREG(info.st_mode);
        //: %1 is the pet's file.
        m_unreadable = notAFile
                           ? QCoreApplication::translate(
                                 "PetRecord", "%1 is not a regular file, so it is left as it is.")
                                 .arg(m_filePath)
                           : couldNotBeRead(m_filePath, error);
        return;
    }
    case RegularFile::Opened::Yes:
        break;
    }
    const Stamp opened = stampOf(file.handle());
    // A file of many megabytes is mapped rather than read, and costs no copy in memory.
    const qint64 size = opened.size;
    QByteArray buffer;
    QByteArrayView bytes;
    if (const uchar *mapped = size > (1 << 20) ? file.map(0, size) : nullptr) {
        bytes = QByteArrayView(mapped, size);
    } else {
        buffer = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            m_unreadable = couldNotBeRead(m_filePath, file.errorString());
            return;
        }
        bytes = buffer;
    }
    IniDocument document(section());
    document.parse(bytes, {largestOtherContent, isPetKey});
    m_document = std::move(document);
    m_stamp = opened;
    m_unreadable.clear();
    // Nothing may be lost: where the whole file cannot be kept elsewhere, it stays here.
    if (m_document.trimmed() && !moveAside(size))
        m_document.parse(bytes);
}

bool PetRecord::moveAside(qint64 size)
{
    const QString target = RegularFile::resolvedPath(m_filePath);
    const QString stem = target + QStringLiteral(".moved-aside-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    // A second name for the same file costs nothing; a copy is the way where links are not.
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(aside).constData()) != 0 &&
        !QFile::copy(target, aside))
        return false;
    QString reason;
    if (!write(reason)) {
        QFile::remove(aside);
        return false;
    }
    m_movedAsidePath = aside;
    m_movedAsideSize = size;
    m_movedAsideNow = true;
    return true;
}

void PetRecord::clearLeftovers() const
{
    // Only one program serves the file, so a temporary copy of this program's save that is
    // still there was left by a kill.
    AtomicFile::removeLeftovers(m_filePath);
    const QFileInfo settings(m_filePath);
    removeLeftoverLock(settings.absoluteFilePath() + QStringLiteral(".lock"),
                       settings.completeBaseName());
}

QString PetRecord::get(const QString &key) const
{
    return m_document.value(key);
}

bool PetRecord::save(const QString &key, const QString &value)
{
    return change([&](IniDocument &document) { document.setValue(key, value); });
}

bool PetRecord::saveAll(const QList<std::pair<QString, QString>> &values)
{
    return change([&](IniDocument &document) {
        for (const auto &[key, value] : values)
            document.setValue(key, value);
    });
}

bool PetRecord::deleteSection()
{
    return change([](IniDocument &document) { document.removeSection(); });
}

bool PetRecord::deleteApplicationEntry()
{
    return change([](IniDocument &document) { document.clear(); });
}

int16_t PetRecord::counter(const QString &key) const
{
    return textToCounter(get(key)).value_or(int16_t(1));
}

bool PetRecord::saveCounter(const QString &key, int16_t value)
{
    return save(key, counterToText(value));
}

void PetRecord::setSaveFailureHandler(std::function<void(const QString &)> handler)
{
    m_onSaveFailure = std::move(handler);
}

void PetRecord::setMovedAsideHandler(std::function<void()> handler)
{
    m_onMovedAside = std::move(handler);
}

bool PetRecord::change(const std::function<void(IniDocument &)> &edit)
{
    // A file that could not be read is read as soon as it can be. A hand edit made while the
    // game runs is kept, unless the file lacks a change of ours; a file that has grown past
    // the limit meanwhile is moved aside as at a start.
    const Stamp now = stampOf(m_filePath);
    if (!m_unreadable.isEmpty() || now.kind == RegularFile::Kind::Other ||
        (!m_unsaved && now.kind == RegularFile::Kind::Regular && now != m_stamp))
        load();
    edit(m_document);
    QString reason;
    const bool saved = write(reason);
    m_unsaved = !saved;
    const bool movedAside = std::exchange(m_movedAsideNow, false);
    if (!saved && m_onSaveFailure)
        m_onSaveFailure(reason);
    if (movedAside && m_onMovedAside)
        m_onMovedAside();
    return saved;
}

bool PetRecord::write(QString &reason)
{
    if (!m_unreadable.isEmpty()) {
        reason = m_unreadable;
        return false;
    }
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QString error;
    if (!AtomicFile::replace(m_filePath, m_document.toBytes(), error)) {
        //: %1 is the pet's file, %2 the reason.
        reason = QCoreApplication::translate("PetRecord", "%1 could not be written (%2).")
                     .arg(m_filePath, error);
        return false;
    }
    m_stamp = stampOf(m_filePath);
    return true;
}
