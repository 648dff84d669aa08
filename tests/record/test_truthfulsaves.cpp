// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"
#include "helperprocess.h"
#include "smalldisk.h"
#include "testprogram.h"

#include "clockwork/timer.h"
#include "pet/pet.h"
#include "record/petrecord.h"

#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Root passes every permission; a read-only folder is read-only for an ordinary user.
constexpr uid_t ordinaryUser = 65534;
constexpr gid_t ordinaryGroup = 65534;

// A folder in the temporary folder that everyone may enter: the project may be cloned under
// a home that only its owner enters, and the ordinary user must reach the helper and the
// settings files.
bool openToEveryone(const QString &path)
{
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOther |
                                           QFile::ReadOther | QFile::ExeGroup | QFile::ReadGroup);
}

// The record in a process of its own, which reads the file and saves when told; under an
// ordinary user where asked.
void startSaver(HelperProcess &saver, const QString &program, const QString &path,
                bool asOrdinaryUser)
{
    if (asOrdinaryUser) {
        saver.process().setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(ordinaryGroup) != 0 ||
                ::setuid(ordinaryUser) != 0)
                ::_exit(127);
        });
    }
    saver.process().start(program, {path});
}

} // namespace

class TestTruthfulSaves : public QObject
{
    Q_OBJECT

    QTemporaryDir m_helperDir;
    QString m_saver;

private slots:
    void initTestCase()
    {
        QVERIFY(m_helperDir.isValid());
        m_saver = m_helperDir.filePath(QStringLiteral("recordsaver"));
        QVERIFY(QFile::copy(QStringLiteral(RECORDSAVER), m_saver));
        QVERIFY(openToEveryone(m_helperDir.path()));
        QVERIFY(openToEveryone(m_saver));
    }

    // A save is done only when the file on disk holds it, whatever state the file was read
    // in; any other outcome is a failure the player is told of, and the file stays as it was.
    void saveTellsTheTruth_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("outcome");
        const QList<std::pair<const char *, QByteArray>> files{
            {"well formed", "[Pet%20Data]\nName=Rex\nToy=Dice\n"},
            {"header without ]", "[Pet%20Data\nName=Rex\nToy=Dice\n"},
            {"stray [ line", "[Pet%20Data]\nName=Rex\nToy=Dice\n[Broken\nx=1\n"},
            {"junk before the section",
             "\x01\x02\xff\xfe junk\n[Pet%20Data]\nName=Rex\nToy=Dice\n"}};
        for (const auto &[file, contents] : files) {
            for (const char *outcome :
                 {"disk full", "read-only folder", "path taken by a folder", "no failure"})
                QTest::addRow("%s, %s", file, outcome) << contents << QString::fromLatin1(outcome);
        }
    }
    void saveTellsTheTruth()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        QVERIFY(openToEveryone(dir.path()));
        const QString folder = dir.filePath(QStringLiteral("moxikin2"));
        std::unique_ptr<SmallDisk> disk;
        if (outcome == QStringLiteral("disk full")) {
            disk = std::make_unique<SmallDisk>(folder);
            if (!disk->mounted())
                QSKIP(qPrintable(disk->error()));
        }
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/moxikin2.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        const bool ordinary = outcome == QStringLiteral("read-only folder") && geteuid() == 0;
        if (ordinary) {
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), ordinaryUser, ordinaryGroup),
                     0);
            QCOMPARE(::chown(QFile::encodeName(path).constData(), ordinaryUser, ordinaryGroup), 0);
        }

        HelperProcess saver;
        startSaver(saver, m_saver, path, ordinary);
        QCOMPARE(saver.says(), QByteArray("read Rex"));
        if (disk) {
            QVERIFY(disk->fill());
        } else if (outcome == QStringLiteral("read-only folder")) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        } else if (outcome == QStringLiteral("path taken by a folder")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path));
        }
        const bool succeeds = outcome == QStringLiteral("no failure");
        QCOMPARE(saver.ask("save"), QByteArray(succeeds ? "done told 0" : "failed told 1"));

        if (outcome == QStringLiteral("path taken by a folder")) {
            QVERIFY(QFileInfo(path).isDir());
        } else if (succeeds) {
            const PetRecord onDisk(path);
            QCOMPARE(onDisk.get(QStringLiteral("Name")), QStringLiteral("Rover"));
            QCOMPARE(onDisk.get(QStringLiteral("Toy")), QStringLiteral("Dice"));
        } else {
            QCOMPARE(fileContents(path), contents);
        }
        QStringList expected{QStringLiteral("moxikin2.ini")};
        if (disk)
            expected.prepend(QStringLiteral("filler"));
        QCOMPARE(folderEntries(folder), expected);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A file that cannot be read is left as it is: saves fail and say so, instead of putting
    // a record begun afresh in the place of the pet the file holds. Once it can be read again,
    // it is read before the next save, which then succeeds and keeps the rest of the file.
    void unreadableFileLeftAsItIs()
    {
        QTemporaryDir dir;
        QVERIFY(openToEveryone(dir.path()));
        const QString folder = dir.filePath(QStringLiteral("moxikin2"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/moxikin2.ini");
        const QByteArray contents = "[Other]\nkeep=1\n\n[Pet%20Data]\nName=Rex\nToy=Dice\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        const bool root = geteuid() == 0;
        if (root)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), ordinaryUser, ordinaryGroup),
                     0);
        QVERIFY(QFile::setPermissions(path, root ? QFile::ReadOwner | QFile::WriteOwner
                                                 : QFile::Permissions()));

        HelperProcess saver;
        startSaver(saver, m_saver, path, root);
        QCOMPARE(saver.says(), QByteArray("read"));
        QCOMPARE(saver.ask("save"), QByteArray("failed told 1"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(fileContents(path), contents);

        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QCOMPARE(saver.ask("save"), QByteArray("done told 1"));
        const PetRecord onDisk(path);
        QCOMPARE(onDisk.get(QStringLiteral("Name")), QStringLiteral("Rover"));
        QCOMPARE(onDisk.get(QStringLiteral("Toy")), QStringLiteral("Dice"));
        QVERIFY(fileContents(path).startsWith("[Other]\nkeep=1\n"));
    }

    // A death whose erase cannot reach the disk is told to the player like any failed save.
    void failedEraseAtDeathIsTold()
    {
        TestProgram t;
        // The record read from a file with a broken line, as a hand edit leaves it.
        QFile file(t.settingsFile());
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Pet%20Data]\nName=Rex\nCountry=Perth\nAnimal=Lob\nToy=Dice\n"
                   "intCounter2=378\n[Broken\n");
        file.close();
        t.restart();
        t.windows().show(QStringLiteral("frmMain"));
        t.pet().stopClockwork();
        t.pet().setNeed(playText);
        t.pet().findChild<Timer *>(QStringLiteral("timPlay"))->setEnabled(true);
        // While the death message waits, the settings file becomes unwritable.
        t.alerts().whileWaiting = [&](const QString &) {
            QFile::remove(t.settingsFile());
            QDir().mkpath(t.settingsFile());
        };
        t.clock().advance(38000);
        t.settle();

        QCOMPARE(t.alerts().messages.size(), 2);
        QVERIFY(t.alerts().messages.first().startsWith(QStringLiteral("Your pet has died")));
        QVERIFY(
            t.alerts().messages.last().startsWith(QStringLiteral("Your pet could not be saved")));
        QVERIFY(t.alerts().messages.last().contains(t.settingsFile()));
        QVERIFY(t.ended());
    }
};

QTEST_MAIN(TestTruthfulSaves)
#include "test_truthfulsaves.moc"
