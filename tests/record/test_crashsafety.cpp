// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"
#include "smalldisk.h"

#include "record/petrecord.h"
#include "startup/startprogram.h"
#include "test_crashsafety_values.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QStringList besideTheFile(const QString &path)
{
    QStringList names = folderEntries(QFileInfo(path).absolutePath());
    names.removeOne(QFileInfo(path).fileName());
    return names;
}

// Makes one entry of a folder from "name", "name=contents", "name/" (a folder), "name|" (a
// FIFO) or "name->target" (a link); returns its name, or nothing when it cannot be made.
QString makeEntry(const QTemporaryDir &dir, const QString &entry)
{
    const qsizetype link = entry.indexOf(QStringLiteral("->"));
    const qsizetype equals = entry.indexOf(u'=');
    if (link > 0)
        return QFile::link(entry.sliced(link + 2), dir.filePath(entry.first(link)))
                   ? entry.first(link)
                   : QString();
    if (equals < 0 && entry.endsWith(u'/'))
        return QDir(dir.path()).mkdir(entry.chopped(1)) ? entry.chopped(1) : QString();
    if (equals < 0 && entry.endsWith(u'|'))
        return ::mkfifo(QFile::encodeName(dir.filePath(entry.chopped(1))).constData(), 0600) == 0
                   ? entry.chopped(1)
                   : QString();
    const QString name = equals < 0 ? entry : entry.first(equals);
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    if (equals >= 0)
        file.write(entry.sliced(equals + 1).toUtf8());
    return name;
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
        // Whatever a kill left beside the file, the next start clears it.
        const PetRecord nextStart(path);
        QCOMPARE(besideTheFile(path), QStringList());
    }

    // What a killed save leaves beside the file (an empty lock file of the versions built on
    // QSettings, a temporary copy) never holds up the next start, and that start clears it;
    // what may be the player's or another program's stays: copies of the player's, an older
    // version's copies (named as a player might name one), a lock someone holds or of
    // another form, and anything that is not a plain file.
    void leftoversOfAKilledSave_data()
    {
        QTest::addColumn<QStringList>("leftovers");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("lockHeld");
        const QString half = QStringLiteral("=[Pet%20Data]\nName=half");
        const QString copy = QStringLiteral(".moxikin2.ini.moxikin2-unfinished-save-");
        QTest::newRow("a killed save's")
            << QStringList{QStringLiteral("moxikin2.ini.lock"),
                           copy + QStringLiteral("AbC1e9") + half}
            << QStringList{QStringLiteral("moxikin2.ini.backup"),
                           QStringLiteral("moxikin2.ini.bak"),
                           QStringLiteral("moxikin2.ini.OLDONE"),
                           QStringLiteral("moxikin2.ini.Backup"),
                           QStringLiteral("moxikin2.ini.OldPet"),
                           QStringLiteral("moxikin2.ini.SavedX"),
                           QStringLiteral("moxikin2.ini.AbCdEf") + half,
                           QStringLiteral("moxikin2.ini.moved-aside-2026-01-01-000000"),
                           QStringLiteral("other.ini.AbCdEf"),
                           QStringLiteral(".other.ini.moxikin2-unfinished-save-AbC1e9"),
                           copy + QStringLiteral("AbC1e"),
                           copy + QStringLiteral("AbC1e9x"),
                           copy + QStringLiteral("Folder/"),
                           copy + QStringLiteral("Linked->moxikin2.ini.Backup")}
            << false;
        const QString lock = QStringLiteral("moxikin2.ini.lock");
        QTest::newRow("an older version's lock")
            << QStringList{lock + QStringLiteral("=4000001\nmoxikin2\nsomehost\nid\nboot\n")}
            << QStringList() << false;
        QTest::newRow("a lock held by a running program")
            << QStringList()
            << QStringList{lock + QStringLiteral("=4000001\nmoxikin2\nsomehost\nid\nboot\n")}
            << true;
        QTest::newRow("another program's lock")
            << QStringList() << QStringList{lock + QStringLiteral("=4000001\neditor\nsomehost\n")}
            << false;
        QTest::newRow("the player's file of that name")
            << QStringList() << QStringList{lock + QStringLiteral("=my notes\n")} << false;
        QTest::newRow("a lock that is a link")
            << QStringList()
            << QStringList{lock + QStringLiteral("->notes"), QStringLiteral("notes")} << false;
        QTest::newRow("a lock that is a FIFO")
            << QStringList() << QStringList{lock + u'|'} << false;
        QTest::newRow("a lock that is a folder")
            << QStringList() << QStringList{lock + u'/'} << false;
    }
    void leftoversOfAKilledSave()
    {
        QFETCH(QStringList, leftovers);
        QFETCH(QStringList, kept);
        QFETCH(bool, lockHeld);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        QStringList expected;
        for (const QString &entry : leftovers + kept) {
            const QString name = makeEntry(dir, entry);
            QVERIFY2(!name.isEmpty(), qPrintable(entry));
            if (kept.contains(entry))
                expected << name;
        }
        const int held =
            lockHeld ? ::open(QFile::encodeName(dir.filePath(QStringLiteral("moxikin2.ini.lock")))
                                  .constData(),
                              O_RDONLY | O_CLOEXEC)
                     : -1;
        if (lockHeld)
            QCOMPARE(::flock(held, LOCK_EX), 0);
        QProcess writer;
        writer.start(QStringLiteral(CRASHSAFETY_WRITER), {path});
        // Far less than the half minute an empty lock file held it up for.
        QVERIFY(writer.waitForReadyRead(5000));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        const PetRecord nextStart(path);
        if (held >= 0)
            ::close(held);
        expected.sort();
        QCOMPARE(besideTheFile(path), expected);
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

        // The gate saves, and the pet choice page after it.
        startProgram(t.program(), t.pet());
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
