// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"
#include "helperprocess.h"

#include "record/recordclaim.h"
#include "startup/singleprogram.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <memory>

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
        m_runtime = m_dir.filePath(QStringLiteral("runtime"));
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
