// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/atomicfile.h"

#include "record/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary copy of a save is named ".<file>.moxikin2-unfinished-save-" and six random
// letters or digits: a name no player gives a file, so that the next start can tell a copy
// left by a kill from the player's own "<file>.Backup".
constexpr char unfinishedSave[] = ".moxikin2-unfinished-save-";
constexpr qsizetype randomLength = 6;
constexpr char randomCharacters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The copy's name without its random end, as bytes; the file's name is cut short where the
// whole would be longer than a folder entry may be.
QByteArray temporaryPrefix(const QString &fileName)
{
    QString name = fileName;
    auto prefixOf = [](const QString &shown) {
        return '.' + QFile::encodeName(shown) + unfinishedSave;
    };
    while (!name.isEmpty() && prefixOf(name).size() + randomLength > NAME_MAX)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return prefixOf(name);
}

bool isTemporaryCopy(QByteArrayView name, QByteArrayView prefix)
{
    if (name.size() != prefix.size() + randomLength || !name.startsWith(prefix))
        return false;
    const QByteArrayView random = name.sliced(prefix.size());
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

} // namespace

namespace AtomicFile {

bool replace(const QString &path, const QByteArray &bytes, QString &error)
{
    const QString target = RegularFile::resolvedPath(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {
    };
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists ? !S_ISREG(existing.st_mode) : errno != ENOENT) {
        //: Why a file could not be written; follows the file's path in a sentence.
        error = exists ? QCoreApplication::translate("AtomicFile", "it is not a regular file")
                       : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QFileInfo targetInfo(target);
    const QByteArray prefix =
        QFile::encodeName(targetInfo.absolutePath()) + '/' + temporaryPrefix(targetInfo.fileName());
    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = prefix;
        for (qsizetype i = 0; i < randomLength; ++i)
            temporary += randomCharacters[QRandomGenerator::global()->bounded(
                int(sizeof randomCharacters - 1))];
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    auto fail = [&](int code) {
        error = QString::fromLocal8Bit(std::strerror(code));
        if (fd >= 0)
            ::close(fd);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        return false;
    };
    if (fd < 0) {
        temporary.clear();
        return fail(errno);
    }
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        done += n;
    }
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(temporary.constData(), targetName.constData()) != 0)
        return fail(errno);
    temporary.clear();
    // The rename lives in the folder; without this a power cut could bring back the old file.
    fd = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(),
                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const int synced = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        fd = -1;
        if (synced == EIO || synced == ENOSPC || synced == EDQUOT)
            return fail(synced);
    }
    return true;
}

void removeLeftovers(const QString &path)
{
    // Copies of older versions ("<file>.XXXXXX", as QSaveFile names them) stay: a player's
    // "<file>.Backup" has the same form.
    const QFileInfo target(RegularFile::resolvedPath(path));
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray prefix = temporaryPrefix(target.fileName());
    DIR *entries = ::opendir(folder.constData());
    if (!entries)
        return;
    while (const dirent *entry = ::readdir(entries)) {
        if (!isTemporaryCopy(entry->d_name, prefix))
            continue;
        const QByteArray copy = folder + '/' + entry->d_name;
        struct stat info {
        };
        if (::lstat(copy.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(copy.constData());
    }
    ::closedir(entries);
}

} // namespace AtomicFile
