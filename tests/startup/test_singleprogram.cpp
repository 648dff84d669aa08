// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"
#include "helperprocess.h"
#include "testprogram.h"

#include "record/recordclaim.h"
#include "record/regularfile.h"
#include "startup/singleprogram.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program started on a settings file, in a runtime folder of the test's own.
class Start : public HelperProcess
{
public:
    Start(const QString &settingsPath, const QString &runtimeFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        process().setProcessEnvironment(environment);
        process().start(QStringLiteral(PROGRAMHOLDER), {settingsPath});
    }
};

// Another program that holds an fcntl lock on a file, as long as the test lets it live. It
// dies of SIGUSR1, as most programs do.
class ForeignLock
{
public:
    explicit ForeignLock(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        int ready[2];
        int release[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only calls that are safe in the child of a process with threads.
            ::signal(SIGUSR1, SIG_DFL);
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT, 0600);
            struct flock lock {
            };
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const char locked = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
            char byte = 0;
            [[maybe_unused]] const ssize_t told = ::write(ready[1], &locked, 1);
            [[maybe_unused]] const ssize_t released = ::read(release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char locked = 0;
        m_locked = ::read(ready[0], &locked, 1) == 1 && locked == 'y';
        ::close(ready[0]);
    }
    ~ForeignLock() { endsUnharmed(); }

    pid_t pid() const { return m_pid; }
    bool locked() const { return m_locked; }
    // Lets it end; true when it lived until now and ends of itself, not of a signal.
    bool endsUnharmed()
    {
        if (m_pid <= 0)
            return false;
        ::close(m_release);
        int status = 0;
        const bool ended = ::waitpid(m_pid, &status, 0) == m_pid;
        m_pid = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_locked = false;
};

// The ticks since boot at which process pid started, as its stat gives them.
QByteArray startTimeOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(22 - 3);
}

} // namespace

class TestSingleProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_runtime;
    QString settings(const QString &name) const
    {
        return m_dir.filePath(QStringLiteral("config/moxikin2/") + name + QStringLiteral(".ini"));
    }

private slots:
    void init()
    {
        // Each test starts with an empty one: a killed program leaves its claim file behind.
        m_runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir(m_runtime).removeRecursively());
        QVERIFY(QDir().mkpath(m_runtime));
        QVERIFY(QFile::setPermissions(m_runtime,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A second start on the same settings file runs no second program: it hands over to
    // the first, which is asked to come forward, and ends with status 0.
    void secondStartHandsOver()
    {
        Start first(settings(QStringLiteral("moxikin2")), m_runtime);
        QCOMPARE(first.says(), QByteArray("serving"));
        Start second(settings(QStringLiteral("moxikin2")), m_runtime);
        QCOMPARE(second.says(), QByteArray("handed over"));
        QVERIFY(second.ends());
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QCOMPARE(first.says(), QByteArray("forward"));
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    // A claim never outlives its program: right after a kill, the next start serves.
    void killedProgramNeverBlocks()
    {
        const QString path = settings(QStringLiteral("moxikin2"));
        for (int round = 0; round < 3; ++round) {
            Start first(path, m_runtime);
            QCOMPARE(first.says(), QByteArray("serving"));
            first.process().kill();
            QVERIFY(first.ends());
        }
        Start next(path, m_runtime);
        QCOMPARE(next.says(), QByteArray("serving"));
    }

    // SIGTERM, SIGINT and SIGHUP end the program through its event loop, with status 0 and
    // no claim left beside the settings file.
    void signalsEndThroughTheLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalsEndThroughTheLoop()
    {
        QFETCH(int, signal);
        const QString path = settings(QStringLiteral("moxikin2"));
        Start program(path, m_runtime);
        QCOMPARE(program.says(), QByteArray("serving"));
        QVERIFY(QFileInfo::exists(RecordClaim::besidePath(path)));
        QCOMPARE(::kill(pid_t(program.process().processId()), signal), 0);
        QCOMPARE(program.says(), QByteArray("ended"));
        QVERIFY(program.ends());
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        QCOMPARE(folderEntries(QFileInfo(path).absolutePath()), QStringList());
    }

    // A copy of the program under another name has a settings file, and a claim, of its own.
    void copyUnderAnotherName()
    {
        Start game(settings(QStringLiteral("moxikin2")), m_runtime);
        QCOMPARE(game.says(), QByteArray("serving"));
        Start copy(settings(QStringLiteral("moxikin2-copy")), m_runtime);
        QCOMPARE(copy.says(), QByteArray("serving"));
    }

    // Where the settings folder takes no file, the claim is held in the runtime folder, and
    // one program serves all the same.
    void folderTakesNoClaim()
    {
        QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = m_dir.filePath(QStringLiteral("blocked/moxikin2/moxikin2.ini"));
        Start first(path, m_runtime);
        QCOMPARE(first.says(), QByteArray("serving"));
        QCOMPARE(folderEntries(m_runtime).size(), 1);
        Start second(path, m_runtime);
        QCOMPARE(second.says(), QByteArray("handed over"));
        QCOMPARE(first.says(), QByteArray("forward"));
    }

    // A settings file that is a link to a file not made yet (dotfile managers do this) has
    // one claim, beside the file it names, before and after the first save makes that file:
    // every later start hands over.
    void settingsLinkToMissingFile_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::newRow("relative") << QStringLiteral("../../dotfiles/pet.ini")
                                  << QStringLiteral("dotfiles/pet.ini");
        QTest::newRow("absolute") << QStringLiteral("/dotfiles/pet.ini")
                                  << QStringLiteral("dotfiles/pet.ini");
        QTest::newRow("link to a link")
            << QStringLiteral("../../dotfiles/link.ini") << QStringLiteral("dotfiles/pet.ini");
        QTest::newRow("in a folder not made yet") << QStringLiteral("../../dotfiles/new/pet.ini")
                                                  << QStringLiteral("dotfiles/new/pet.ini");
    }
    void settingsLinkToMissingFile()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("config/moxikin2/moxikin2.ini"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("config/moxikin2"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("dotfiles"))));
        if (link.startsWith(QLatin1Char('/')))
            link.prepend(dir.path());
        QVERIFY(QFile::link(link, settings));
        QVERIFY(QFile::link(QStringLiteral("pet.ini"),
                            dir.filePath(QStringLiteral("dotfiles/link.ini"))));
        const QString file = dir.filePath(target);

        Start first(settings, m_runtime);
        QCOMPARE(first.says(), QByteArray("serving"));
        QCOMPARE(folderEntries(dir.filePath(QStringLiteral("config/moxikin2"))),
                 QStringList{QStringLiteral("moxikin2.ini")});
        for (const bool saved : {false, true}) {
            if (saved) {
                // The first program's first save makes the file the link names.
                QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
                QFile made(file);
                QVERIFY(made.open(QIODevice::WriteOnly));
                made.write("[Pet Data]\nName=Rex\n");
            }
            Start second(settings, m_runtime);
            QCOMPARE(second.says(), QByteArray("handed over"));
            QVERIFY(second.ends());
            QCOMPARE(first.says(), QByteArray("forward"));
        }
    }

    // A claim file that is not a regular file (a link anywhere, a FIFO) is not the game's: it
    // is never followed, waited on or removed, and nothing is made where a link points; the
    // claim is held in the runtime folder, and one program serves all the same.
    void claimNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a missing file") << QStringLiteral("missing");
        QTest::newRow("link to a file") << QStringLiteral("file");
        QTest::newRow("FIFO") << QStringLiteral("FIFO");
    }
    void claimNotAFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("moxikin2/moxikin2.ini"));
        const QString claim = RecordClaim::besidePath(settings);
        const QString outside = dir.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("moxikin2"))));
        if (kind == QLatin1StringView("FIFO")) {
            QVERIFY(::mkfifo(QFile::encodeName(claim).constData(), 0600) == 0);
        } else {
            if (kind == QLatin1StringView("file")) {
                QFile file(outside);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("the player's");
            }
            QVERIFY(QFile::link(outside, claim));
        }
        const QStringList before = folderEntries(dir.path());
        const QByteArray outsideBefore = fileContents(outside);
        {
            Start first(settings, m_runtime);
            QCOMPARE(first.says(), QByteArray("serving"));
            QCOMPARE(folderEntries(m_runtime).size(), 1);
            Start second(settings, m_runtime);
            QCOMPARE(second.says(), QByteArray("handed over"));
            QCOMPARE(first.says(), QByteArray("forward"));
            QCOMPARE(::kill(pid_t(first.process().processId()), SIGTERM), 0);
            QVERIFY(first.ends());
        }
        QCOMPARE(folderEntries(dir.path()), before);
        QCOMPARE(fileContents(outside), outsideBefore);
        QCOMPARE(QFileInfo(claim).isSymLink(), kind != QLatin1StringView("FIFO"));
        QCOMPARE(folderEntries(m_runtime), QStringList());
    }

    // Another program's lock on the claim file is not taken for the game: that program gets
    // no signal and lives on, and the start ends, saying why, without running a second
    // program on the pet. Whatever the claim says, only the process it names, started when
    // it says, serving this settings file, is the game.
    void foreignLockLeftAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("a killed game's") << QStringLiteral("moxikin2-claim 1 1\n%record");
        QTest::newRow("its number, another start")
            << QStringLiteral("moxikin2-claim %pid 1\n%record");
        QTest::newRow("another settings file")
            << QStringLiteral("moxikin2-claim %pid %started\n%record.other");
        QTest::newRow("the game's in another form")
            << QStringLiteral("moxikin2-claim %pid %started %record");
    }
    void foreignLockLeftAlone()
    {
        QFETCH(QString, text);
        const QString settings = this->settings(QStringLiteral("moxikin2"));
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        const QString claim = RecordClaim::besidePath(settings);
        ForeignLock holder(claim);
        QVERIFY(holder.locked());
        text.replace(QStringLiteral("%pid"), QString::number(holder.pid()))
            .replace(QStringLiteral("%started"), QString::fromLatin1(startTimeOf(holder.pid())))
            .replace(QStringLiteral("%record"), RegularFile::resolvedPath(settings));
        QFile file(claim);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QFile::encodeName(text));
        file.close();

        Start start(settings, m_runtime);
        QCOMPARE(start.says(), QByteArray("not reached"));
        QVERIFY(start.ends());
        QVERIFY(start.process().readAllStandardError().contains("process " +
                                                                QByteArray::number(holder.pid())));
        QCOMPARE(folderEntries(m_runtime), QStringList());
        QCOMPARE(fileContents(claim), QFile::encodeName(text));
        QVERIFY(holder.endsUnharmed());
        // Once it has let go, the game starts.
        Start game(settings, m_runtime);
        QCOMPARE(game.says(), QByteArray("serving"));
    }

    // Asked to come forward, the program raises the window the player last used, out of
    // the minimised state; the pet window, hidden behind it, stays hidden.
    void frontWindowComesForward()
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
        SingleProgram single(settings(QStringLiteral("inprocess")));
        QVERIFY(single.serves());
        connect(&single, &SingleProgram::forwardRequested, &single,
                &SingleProgram::bringFrontWindowForward);
        QWidget pet;
        pet.show();
        pet.activateWindow();
        QCoreApplication::processEvents();
        pet.hide();
        QWidget side;
        side.show();
        side.activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &side);
        side.showMinimized();
        QCoreApplication::processEvents();

        QCOMPARE(::raise(SIGUSR1), 0);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!side.isMinimized());
        QCOMPARE(QApplication::activeWindow(), &side);
        QVERIFY(!pet.isVisible());
    }
};

QTEST_MAIN(TestSingleProgram)
#include "test_singleprogram.moc"
