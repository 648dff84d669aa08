// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/petrecord.h"

#include "record/counter.h"
#include "record/recordkeys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The keys the game itself reads and writes; what a moved-aside file keeps in place.
bool isPetKey(const QString &key)
{
    return std::any_of(
        std::begin(RecordKeys::all), std::end(RecordKeys::all),
        [&key](QLatin1StringView known) { return key.compare(known, Qt::CaseInsensitive) == 0; });
}

// The file itself where the path is a link to it (a managed dotfile, say): the link stays,
// the file it names is replaced.
QString resolvedPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// Writes the bytes to a new file beside the target and renames it over the target, so that
// a crash or a kill leaves the old file or the new one, never a torn one. Every step is
// checked, the flush to the disk included: true means the disk holds the bytes.
bool replaceFile(const QString &path, const QByteArray &bytes, QString &error)
{
    const QString target = resolvedPath(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {
    };
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    int fd = -1;
    QByteArray temporary;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = targetName + '.';
        // One capital and one small letter at least, as the next start's clean-up expects.
        temporary += letters[26 + QRandomGenerator::global()->bounded(26)];
        temporary += letters[QRandomGenerator::global()->bounded(26)];
        for (int i = 2; i < 6; ++i)
            temporary += letters[QRandomGenerator::global()->bounded(52)];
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
    if (exists && S_ISREG(existing.st_mode))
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
    fd = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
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
    load(true);
}

PetRecord::~PetRecord() = default;

PetRecord::Stamp PetRecord::stampOf(const QString &path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return {true,
            quint64(info.st_dev),
            quint64(info.st_ino),
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

void PetRecord::load(bool moveAsideIfLarge)
{
    m_unreadable.clear();
    m_document.clear();
    m_stamp = stampOf(m_filePath);
    if (!m_stamp.isFile)
        return;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = file.errorString();
        return;
    }
    // A file of many megabytes is mapped rather than read, and costs no copy in memory.
    const qint64 size = file.size();
    QByteArray buffer;
    QByteArrayView bytes;
    if (const uchar *mapped = size > (1 << 20) ? file.map(0, size) : nullptr) {
        bytes = QByteArrayView(mapped, size);
    } else {
        buffer = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            m_unreadable = file.errorString();
            return;
        }
        bytes = buffer;
    }
    IniDocument::Budget budget;
    if (moveAsideIfLarge)
        budget = {largestOtherContent, isPetKey};
    m_document.parse(bytes, budget);
    // Nothing may be lost: where the whole file cannot be kept elsewhere, it stays here.
    if (m_document.trimmed() && !moveAside(size))
        m_document.parse(bytes);
}

bool PetRecord::moveAside(qint64 size)
{
    const QString target = resolvedPath(m_filePath);
    const QString stem = target + QStringLiteral(".moved-aside-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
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
    return true;
}

void PetRecord::clearLeftovers() const
{
    // Only one program serves the file, so these are no one's: the lock file that the
    // versions built on QSettings took for each save, and the temporary copy of a save
    // that was killed before it could replace the file.
    QFile::remove(QFileInfo(m_filePath).absoluteFilePath() + QStringLiteral(".lock"));
    const QFileInfo target(resolvedPath(m_filePath));
    const QString stem = target.fileName() + QLatin1Char('.');
    // "<file>.XXXXXX": six random ASCII letters, as both writers name a temporary copy. A
    // player's own "<file>.backup" or "<file>.OLDONE" is no save's: random letters mix both
    // cases (this program's always do), so a name in one case stays.
    auto isTemporaryCopy = [&stem](const QString &name) {
        if (name.size() != stem.size() + 6 || !name.startsWith(stem))
            return false;
        const QStringView letters = QStringView(name).sliced(stem.size());
        auto isAsciiLetter = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
        return std::all_of(letters.begin(), letters.end(), isAsciiLetter) &&
               std::any_of(letters.begin(), letters.end(), [](QChar c) { return c.isUpper(); }) &&
               std::any_of(letters.begin(), letters.end(), [](QChar c) { return c.isLower(); });
    };
    const QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isTemporaryCopy(name))
            QFile::remove(folder.filePath(name));
    }
}

QString PetRecord::get(const QString &key) const
{
    return m_document.value(key);
}

bool PetRecord::save(const QString &key, const QString &value)
{
    return change([&](IniDocument &document) { document.setValue(key, value); });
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

bool PetRecord::change(const std::function<void(IniDocument &)> &edit)
{
    // A hand edit made while the game runs is kept, unless the file lacks a change of ours.
    if (!m_unsaved && m_unreadable.isEmpty()) {
        const Stamp now = stampOf(m_filePath);
        if (now.isFile && now != m_stamp)
            load(false);
    }
    edit(m_document);
    QString reason;
    if (write(reason)) {
        m_unsaved = false;
        return true;
    }
    m_unsaved = true;
    if (m_onSaveFailure)
        m_onSaveFailure(reason);
    return false;
}

bool PetRecord::write(QString &reason)
{
    if (!m_unreadable.isEmpty()) {
        reason = QStringLiteral("%1 could not be read (%2), so it is left as it is.")
                     .arg(m_filePath, m_unreadable);
        return false;
    }
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QString error;
    if (!replaceFile(m_filePath, m_document.toBytes(), error)) {
        reason = QStringLiteral("%1 could not be written (%2).").arg(m_filePath, error);
        return false;
    }
    m_stamp = stampOf(m_filePath);
    return true;
}
