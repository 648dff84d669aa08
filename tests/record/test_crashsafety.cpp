// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/petrecord.h"
#include "startup/startprogram.h"
#include "test_crashsafety_values.h"
#include "testprogram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

namespace {

// A tmpfs of 64 KiB mounted for one test; fill() takes every free byte.
class SmallDisk
{
public:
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
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }

    bool fill()
    {
        const QByteArray filler = QFile::encodeName(m_mountPoint + QStringLiteral("/filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(512, 'f');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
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

// Makes an empty lock file look two seconds old, as it would be at the next start.
void ageEmptyLock(const QString &settingsPath)
{
    QFile lock(settingsPath + QStringLiteral(".lock"));
    if (!lock.exists() || lock.size() != 0 || !lock.open(QIODevice::ReadWrite))
        return;
    lock.setFileTime(QDateTime::currentDateTime().addSecs(-2), QFileDevice::FileModificationTime);
}

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT

    // Reads a copy under a name of its own, so that nothing cached in this process answers.
    QList<int> generationsOnDisk(const QString &path, const QTemporaryDir &scratch, int round)
    {
        const QString copy = scratch.filePath(QStringLiteral("round%1.ini").arg(round));
        if (!QFile::copy(path, copy))
            return {};
        QSettings raw(copy, QSettings::IniFormat);
        raw.beginGroup(PetRecord::section());
        if (raw.status() != QSettings::NoError || raw.childKeys().size() != CrashSafety::keyCount)
            return {};
        const PetRecord record(copy);
        QList<int> generations;
        for (int i = 0; i < CrashSafety::keyCount; ++i) {
            const std::optional<int> generation =
                CrashSafety::generationOf(record.get(CrashSafety::key(i)), i);
            if (!generation)
                return {};
            generations << *generation;
        }
        return generations;
    }

private slots:
    // A writer killed at any moment leaves a whole record: every key, each value old or new.
    void killedWhileSaving()
    {
        QTemporaryDir dir;
        QTemporaryDir scratch;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        {
            PetRecord record(path);
            for (int i = 0; i < CrashSafety::keyCount; ++i)
                QVERIFY(record.save(CrashSafety::key(i), CrashSafety::value(0, i)));
        }
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        QList<int> before(CrashSafety::keyCount, 0);
        int killedBetweenGenerations = 0;
        for (int round = 0; round < 200; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(CRASHSAFETY_WRITER), {path});
            QVERIFY2(writer.waitForReadyRead(10000), qPrintable(writer.errorString()));
            QCOMPARE(writer.readLine().trimmed(), QByteArray("saving"));
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(10000)));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            // A kill between the lock file's creation and its contents leaves it empty; the
            // next writer starts later than a player could restart the game.
            ageEmptyLock(path);

            const QList<int> after = generationsOnDisk(path, scratch, round);
            const QByteArray context = QStringLiteral("round %1, seed %2, file:\n%3")
                                           .arg(round)
                                           .arg(seed)
                                           .arg(QString::fromUtf8(fileContents(path)))
                                           .toUtf8();
            QVERIFY2(after.size() == CrashSafety::keyCount, context.constData());
            // Keys are saved in order, so the file holds generation g+1 for a prefix of the
            // keys and g for the rest; and it never goes back.
            for (int i = 1; i < after.size(); ++i)
                QVERIFY2(after[i] <= after[i - 1] && after[i] >= after.first() - 1,
                         context.constData());
            QVERIFY2(after.first() >= before.first() && after.last() >= before.last(),
                     context.constData());
            QVERIFY2(after != before, "the writer announced a save that never reached the file");
            if (after.first() != after.last())
                ++killedBetweenGenerations;
            before = after;
        }
        // Proof that kills landed in the middle of a run of saves, not only between runs.
        QVERIFY(killedBetweenGenerations > 0);
    }

    // A lock file left empty by a kill does not hold up the next run's first save.
    void staleLockAfterKill()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        QFile lock(path + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        ageEmptyLock(path);
        QProcess writer;
        writer.start(QStringLiteral(CRASHSAFETY_WRITER), {path});
        QVERIFY(writer.waitForReadyRead(5000));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
    }

    // On a full disk a save says it failed, tells the handler, and leaves the file as it was.
    void fullDisk()
    {
        QTemporaryDir dir;
        SmallDisk disk(dir.filePath(QStringLiteral("config")));
        if (!disk.mounted())
            QSKIP(qPrintable(disk.error()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        const QString path = PetRecord::defaultFilePath(QStringLiteral("moxikin2"));
        PetRecord record(path);
        QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QVERIFY(record.save(QStringLiteral("Toy"), QStringLiteral("Dice")));
        const QByteArray onDisk = fileContents(path);

        QVERIFY(disk.fill());
        QStringList reasons;
        record.setSaveFailureHandler([&](const QString &reason) { reasons << reason; });
        QVERIFY(!record.save(QStringLiteral("Name"), QString(3000, QLatin1Char('y'))));
        QCOMPARE(reasons.size(), 1);
        QVERIFY(reasons.first().contains(path));
        QCOMPARE(fileContents(path), onDisk);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("moxikin2.ini")});
        QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath(QStringLiteral("copy.ini"));
        QVERIFY(QFile::copy(path, copy));
        QCOMPARE(PetRecord(copy).get(QStringLiteral("Name")), QStringLiteral("Rex"));
        QCOMPARE(PetRecord(copy).get(QStringLiteral("Toy")), QStringLiteral("Dice"));

        // Once there is room again, the next save carries what the failed one could not.
        disk.free();
        QVERIFY(record.save(QStringLiteral("Sex"), QStringLiteral("Male")));
        const QString again = elsewhere.filePath(QStringLiteral("again.ini"));
        QVERIFY(QFile::copy(path, again));
        QCOMPARE(PetRecord(again).get(QStringLiteral("Name")), QString(3000, QLatin1Char('y')));
        QCOMPARE(PetRecord(again).get(QStringLiteral("Sex")), QStringLiteral("Male"));
    }

    // The player hears of failed saves once per run, and the game carries on.
    void playerToldOncePerRun_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("disk full") << true;
        QTest::newRow("path taken by a folder") << false;
    }
    void playerToldOncePerRun()
    {
        QFETCH(bool, diskFull);
        TestProgram t;
        const QString folder = QFileInfo(t.settingsFile()).absolutePath();
        std::unique_ptr<SmallDisk> disk;
        if (diskFull) {
            disk = std::make_unique<SmallDisk>(folder);
            if (!disk->mounted())
                QSKIP(qPrintable(disk->error()));
            QVERIFY(disk->fill());
        } else {
            QVERIFY(QDir().mkpath(t.settingsFile()));
        }

        // The gate saves twice, the pet choice page many times more.
        StartProgram(t.program(), t.pet());
        t.settle();
        QCOMPARE(t.alerts().messages.size(), 1);
        QVERIFY(t.alerts().messages.first().contains(t.settingsFile()));
        t.clock().advance(10);
        t.settle();
        QVERIFY(t.windows().find(QStringLiteral("frmNext")));
        QCOMPARE(t.alerts().messages.size(), 1);

        t.restart();
        QVERIFY(!t.record().save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QVERIFY(!t.record().save(QStringLiteral("Toy"), QStringLiteral("Dice")));
        QCOMPARE(t.alerts().messages.size(), 2);
    }
};

QTEST_MAIN(TestCrashSafety)
#include "test_crashsafety.moc"
