// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"
#include "helperprocess.h"
#include "testprogram.h"

#include "record/petrecord.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray petFile = "[Other]\nkeep=1\n\n[Pet%20Data]\nName=Rex\nToy=Dice\nintCounter4=12\n";

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QString linkText(const QString &path)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(text, n));
}

// What stands at a path, down to the thing a link names: two snapshots that compare equal
// show that nothing there was replaced.
QString describe(const QString &path)
{
    QString text;
    QByteArray name = QFile::encodeName(path);
    for (int depth = 0; depth < 4; ++depth) {
        struct stat info {
        };
        if (::lstat(name.constData(), &info) != 0)
            return text + QStringLiteral("missing");
        text +=
            QStringLiteral("%1:%2:%3 ").arg(info.st_mode, 0, 8).arg(info.st_ino).arg(info.st_rdev);
        if (!S_ISLNK(info.st_mode))
            break;
        const QString target = QFileInfo(QFile::decodeName(name)).symLinkTarget();
        text += target + u' ';
        name = QFile::encodeName(target);
    }
    return text;
}

// Something that is not a regular file at path, as a row names it: a FIFO, a device node, a
// folder, a socket, a loop of links, or a link to one of them. Returns why it cannot be made.
QString makeHostile(const QString &kind, const QString &path, int &socketFd)
{
    const QString folder = QFileInfo(path).absolutePath();
    const bool viaLink = kind.startsWith(QStringLiteral("link to "));
    const QString thing = viaLink ? kind.sliced(8) : kind;
    const QString at = viaLink ? folder + QStringLiteral("/elsewhere") : path;
    const QByteArray atName = QFile::encodeName(at);
    if (thing == QStringLiteral("FIFO")) {
        if (::mkfifo(atName.constData(), 0600) != 0)
            return QStringLiteral("mkfifo failed");
    } else if (thing == QStringLiteral("device")) {
        // The null device's numbers, in a node of the test's own: a save that replaced it
        // would leave the system's device alone.
        if (::mknod(atName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            // Without root the system's own is safe to point at: no save could replace it.
            if (!viaLink || geteuid() == 0)
                return QStringLiteral("making a device node needs root and CAP_MKNOD");
            return QFile::link(QStringLiteral("/dev/null"), path) ? QString()
                                                                  : QStringLiteral("ln failed");
        }
    } else if (thing == QStringLiteral("folder")) {
        if (!QDir().mkpath(at))
            return QStringLiteral("mkdir failed");
    } else if (thing == QStringLiteral("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(atName.size()) >= sizeof address.sun_path)
            return QStringLiteral("the temporary folder's path is too long for a socket");
        std::memcpy(address.sun_path, atName.constData(), size_t(atName.size()));
        socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socketFd < 0 ||
            ::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return QStringLiteral("bind failed");
    } else if (thing == QStringLiteral("link loop")) {
        if (!QFile::link(path + QStringLiteral(".other"), at) ||
            !QFile::link(at, path + QStringLiteral(".other")))
            return QStringLiteral("ln failed");
    }
    if (viaLink && !QFile::link(QStringLiteral("elsewhere"), path))
        return QStringLiteral("ln failed");
    return QString();
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    // Anything at the record's path that is not a regular file, or a link to one, is never
    // waited on and never replaced: the record reads as empty, every save fails and says why,
    // and the thing stays exactly as it was, with nothing left beside it.
    void notAFileLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notAFile = QStringLiteral("is not a regular file, so it is left as it is.");
        for (const char *kind : {"FIFO", "device", "folder", "socket"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind) << notAFile;
            QTest::addRow("link to %s", kind)
                << QStringLiteral("link to ") + QString::fromLatin1(kind) << notAFile;
        }
        QTest::newRow("link loop")
            << QStringLiteral("link loop") << QStringLiteral("could not be read (");
    }
    void notAFileLeftAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        int socketFd = -1;
        const QString failure = makeHostile(kind, path, socketFd);
        auto closeSocket = qScopeGuard([socketFd] {
            if (socketFd >= 0)
                ::close(socketFd);
        });
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));
        const QString before = describe(path);
        const QStringList entries = folderEntries(dir.path());

        // In a process of its own, so that a wait on a FIFO or a device fails the test at once.
        HelperProcess saver;
        saver.process().start(QStringLiteral(RECORDSAVER), {path});
        QCOMPARE(saver.says(), QByteArray("read"));
        QCOMPARE(saver.ask("save"), QByteArray("failed told 1"));
        QCOMPARE(saver.ask("erase"), QByteArray("failed told 2"));
        const QByteArray told = saver.ask("reason");
        QVERIFY2(told.startsWith(QFile::encodeName(path)) && told.contains(reason.toUtf8()),
                 told.constData());
        QCOMPARE(describe(path), before);
        QCOMPARE(folderEntries(dir.path()), entries);
    }

    // A link to a regular file is followed: the link stays, the file it names is replaced.
    // A link whose file does not exist yet (as dotfile managers make them) is followed too:
    // the first save makes the file at the link's target, and the link stays.
    void linksFollowed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << QStringLiteral("../dotfiles/pet.ini") << true;
        QTest::newRow("absolute link to a file") << QStringLiteral("*/dotfiles/pet.ini") << true;
        QTest::newRow("link to a missing file") << QStringLiteral("../dotfiles/pet.ini") << false;
        QTest::newRow("chain of links to a missing file")
            << QStringLiteral("../dotfiles/chain.ini") << false;
    }
    void linksFollowed()
    {
        QFETCH(QString, link);
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("dotfiles")));
        link.replace(u'*', dir.path());
        const QString path = dir.filePath(QStringLiteral("config/moxikin2.ini"));
        const QString target = dir.filePath(QStringLiteral("dotfiles/pet.ini"));
        QVERIFY(QFile::link(link, path));
        if (link.endsWith(QStringLiteral("chain.ini")))
            QVERIFY(QFile::link(QStringLiteral("pet.ini"),
                                dir.filePath(QStringLiteral("dotfiles/chain.ini"))));
        if (targetExists)
            QVERIFY(writeFile(target, petFile));

        {
            PetRecord record(path);
            QCOMPARE(record.get(QStringLiteral("Toy")),
                     targetExists ? QStringLiteral("Dice") : QString());
            QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rover")));
            QVERIFY(record.save(QStringLiteral("intCounter2"), QStringLiteral("5")));
        }
        QCOMPARE(linkText(path), link);
        QVERIFY(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink());
        const PetRecord reread(path);
        QCOMPARE(reread.get(QStringLiteral("Name")), QStringLiteral("Rover"));
        QCOMPARE(reread.get(QStringLiteral("intCounter2")), QStringLiteral("5"));
        if (targetExists) {
            QCOMPARE(reread.get(QStringLiteral("intCounter4")), QStringLiteral("12"));
            QVERIFY(fileContents(target).startsWith("[Other]\nkeep=1\n"));
        }
        QCOMPARE(folderEntries(dir.filePath(QStringLiteral("config"))),
                 QStringList{QStringLiteral("moxikin2.ini")});
        QStringList dotfiles{QStringLiteral("pet.ini")};
        if (link.endsWith(QStringLiteral("chain.ini")))
            dotfiles.prepend(QStringLiteral("chain.ini"));
        QCOMPARE(folderEntries(dir.filePath(QStringLiteral("dotfiles"))), dotfiles);
    }

    // A file that cannot be read for a while, at the start or while the game runs, holds up
    // saves only while it lasts: once it can be read again it is read before the next change,
    // with whatever was changed in it meanwhile, and saves go on; nothing of it is lost.
    void readFailsThenSucceeds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("atStart");
        for (const char *kind : {"FIFO", "folder", "link loop"}) {
            QTest::addRow("%s at the start", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s while running", kind) << QString::fromLatin1(kind) << false;
        }
    }
    void readFailsThenSucceeds()
    {
        QFETCH(QString, kind);
        QFETCH(bool, atStart);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        const QString away = dir.filePath(QStringLiteral("away.ini"));
        QVERIFY(writeFile(away, petFile));
        int socketFd = -1;
        std::unique_ptr<PetRecord> record;
        QStringList reasons;
        auto open = [&] {
            record = std::make_unique<PetRecord>(path);
            record->setSaveFailureHandler([&](const QString &reason) { reasons << reason; });
        };
        if (!atStart) {
            QVERIFY(QFile::copy(away, path));
            open();
            QVERIFY(QFile::remove(path));
        }
        QVERIFY(makeHostile(kind, path, socketFd).isEmpty());
        const QString hostile = describe(path);
        if (atStart)
            open();
        QCOMPARE(record->get(QStringLiteral("Name")), atStart ? QString() : QStringLiteral("Rex"));
        QVERIFY(!record->save(QStringLiteral("intCounter2"), QStringLiteral("5")));
        QVERIFY(!record->save(QStringLiteral("intCounter3"), QStringLiteral("5")));
        QCOMPARE(reasons.size(), 2);
        QVERIFY(reasons.first().startsWith(path));
        QCOMPARE(record->unreadableReason(), reasons.first());
        QCOMPARE(describe(path), hostile);

        // The file comes back, edited by hand meanwhile.
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(::unlink(name.constData()) == 0 || ::rmdir(name.constData()) == 0);
        QFile::remove(path + QStringLiteral(".other"));
        QVERIFY(writeFile(away, petFile + "Country=Perth\n"));
        QVERIFY(QFile::rename(away, path));
        QVERIFY(record->save(QStringLiteral("intCounter2"), QStringLiteral("6")));
        QCOMPARE(reasons.size(), 2);
        QCOMPARE(record->unreadableReason(), QString());
        QCOMPARE(record->get(QStringLiteral("Toy")), QStringLiteral("Dice"));
        const PetRecord reread(path);
        QCOMPARE(reread.get(QStringLiteral("Name")), QStringLiteral("Rex"));
        QCOMPARE(reread.get(QStringLiteral("Country")), QStringLiteral("Perth"));
        QCOMPARE(reread.get(QStringLiteral("intCounter4")), QStringLiteral("12"));
        QCOMPARE(reread.get(QStringLiteral("intCounter2")), QStringLiteral("6"));
        QVERIFY(fileContents(path).startsWith("[Other]\nkeep=1\n"));
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("moxikin2.ini")});
    }

    // A file that grows past the large-file limit while the game runs is moved aside at its
    // next save, as at a start, and the player is told so; the pet stays in the file, and
    // later saves write a small file again.
    void grownWhileRunning()
    {
        TestProgram t({QStringLiteral("Name=Rex"), QStringLiteral("Toy=Dice")});
        QByteArray grown = fileContents(t.settingsFile()) + "[Junk]\n";
        for (int i = 0; i < 20000; ++i)
            grown += "junk" + QByteArray::number(i) + "=" + QByteArray(20, 'j') + "\n";
        QVERIFY(grown.size() > PetRecord::largestOtherContent);
        QVERIFY(writeFile(t.settingsFile(), grown));

        QVERIFY(t.record().save(QStringLiteral("intCounter2"), QStringLiteral("5")));
        const QString aside = t.record().movedAsidePath();
        QVERIFY(!aside.isEmpty());
        QCOMPARE(fileContents(aside), grown);
        QCOMPARE(t.record().movedAsideSize(), qint64(grown.size()));
        QVERIFY(fileContents(t.settingsFile()).size() < 200);
        QCOMPARE(t.alerts().messages.size(), 1);
        QVERIFY(
            t.alerts().messages.first().contains(QStringLiteral("far more than a pet's record")));
        QVERIFY(t.alerts().messages.first().contains(aside));

        QVERIFY(t.record().save(QStringLiteral("intCounter3"), QStringLiteral("2")));
        QCOMPARE(t.alerts().messages.size(), 1);
        QVERIFY(fileContents(t.settingsFile()).size() < 200);
        const PetRecord reread(t.settingsFile());
        QCOMPARE(reread.get(QStringLiteral("Name")), QStringLiteral("Rex"));
        QCOMPARE(reread.get(QStringLiteral("Toy")), QStringLiteral("Dice"));
        QCOMPARE(reread.get(QStringLiteral("intCounter2")), QStringLiteral("5"));
        QCOMPARE(reread.get(QStringLiteral("junk7")), QString());
    }
};

QTEST_MAIN(TestHostileFiles)
#include "test_hostilefiles.moc"
