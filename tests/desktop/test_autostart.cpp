// SPDX-License-Identifier: GPL-3.0-or-later
#include "specialfiles.h"
#include "testprogram.h"

#include "desktop/autostartentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <unistd.h>

namespace {

// desktop-file-validate's complaints about file, or none where it is not installed.
std::optional<QString> validationErrors(const QString &file)
{
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        return std::nullopt;
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(validator, {file});
    run.waitForFinished();
    const QString output = QString::fromUtf8(run.readAll()).trimmed();
    return run.exitCode() == 0 && output.isEmpty() ? QString() : output;
}

} // namespace

class TestAutostart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    void init()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    void cleanup()
    {
        QFile::remove(m_config.filePath(QStringLiteral("autostart/org.example.moxikin2.desktop")));
    }

    // The entry starts the program at its path whatever the path holds: quoted and escaped
    // as the desktop entry format requires, and valid for desktop-file-validate.
    void entryStartsTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("installed")
            << QStringLiteral("/usr/bin/moxikin2") << QStringLiteral("/usr/bin/moxikin2");
        QTest::newRow("space") << QStringLiteral("/home/ann/My Games/moxikin2")
                               << QStringLiteral("\"/home/ann/My Games/moxikin2\"");
        QTest::newRow("shell characters")
            << QStringLiteral("/opt/a;b&c|d$(e)`f`/pet")
            << QStringLiteral("\"/opt/a;b&c|d\\\\$(e)\\\\`f\\\\`/pet\"");
        QTest::newRow("quotes and backslash")
            << QStringLiteral("/opt/it's \"x\\y\"/pet")
            << QStringLiteral("\"/opt/it's \\\\\"x\\\\\\\\y\\\\\"/pet\"");
        QTest::newRow("percent") << QStringLiteral("/opt/100%u/pet")
                                 << QStringLiteral("/opt/100%%u/pet");
        QTest::newRow("non-ASCII") << QStringLiteral("/home/zoë/ペット/moxikin2")
                                   << QStringLiteral("/home/zoë/ペット/moxikin2");
    }
    void entryStartsTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        AutostartEntry entry(program);
        QCOMPARE(entry.filePath(),
                 m_config.filePath(QStringLiteral("autostart/org.example.moxikin2.desktop")));
        QVERIFY(!entry.isPresent());
        QVERIFY2(entry.add(), qPrintable(entry.errorString()));
        QVERIFY(entry.isPresent());

        const QStringList lines =
            QString::fromUtf8(fileContents(entry.filePath())).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
        QVERIFY(lines.contains(QStringLiteral("Exec=") + exec));
        QVERIFY(lines.contains(QStringLiteral("Type=Application")));
        if (const auto errors = validationErrors(entry.filePath()))
            QVERIFY2(errors->isEmpty(), qPrintable(*errors));
        else
            qWarning("desktop-file-validate is not installed: the entry's validity is not checked");

        QVERIFY(entry.remove());
        QVERIFY(!QFile::exists(entry.filePath()));
        QVERIFY(!entry.isPresent());
        QVERIFY(entry.remove()); // nothing there is nothing to remove
    }

    // The entry names and describes the game in the words of the installed desktop entry, in
    // every language the game speaks.
    void namedAsTheInstalledEntry()
    {
        QFile installed(
            QStringLiteral(MOXIKIN_SOURCE_DIR "/packaging/org.example.moxikin2.desktop"));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QStringList named;
        for (const QString &line :
             QString::fromUtf8(installed.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("Name")) || line.startsWith(QLatin1String("Comment")))
                named << line;
        }
        const QStringList catalogues =
            QDir(QStringLiteral(MOXIKIN_SOURCE_DIR "/translations"))
                .entryList({QStringLiteral("moxikin2_*.ts")}, QDir::Files);
        QVERIFY(!catalogues.isEmpty());
        for (QString language : catalogues) {
            language = language.mid(9).chopped(3);
            for (const char *key : {"Name", "Comment"}) {
                const QString start = QLatin1String(key) + u'[' + language + QLatin1String("]=");
                QVERIFY2(std::any_of(named.cbegin(), named.cend(),
                                     [&](const QString &line) { return line.startsWith(start); }),
                         qPrintable(start + QStringLiteral(" is not in the installed entry")));
            }
        }

        AutostartEntry entry(QStringLiteral("/usr/bin/moxikin2"));
        QVERIFY2(entry.add(), qPrintable(entry.errorString()));
        const QStringList lines =
            QString::fromUtf8(fileContents(entry.filePath())).split(QLatin1Char('\n'));
        for (const QString &line : std::as_const(named))
            QVERIFY2(lines.contains(line), qPrintable(line));
    }

    // A path that has no safe form in an entry writes nothing.
    void refusesUnsafePaths_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("line break") << QStringLiteral("/tmp/a\nExec=rm -rf ~/pet");
        QTest::newRow("relative") << QStringLiteral("moxikin2");
    }
    void refusesUnsafePaths()
    {
        QFETCH(QString, program);
        AutostartEntry entry(program);
        QVERIFY(!entry.add());
        QVERIFY(!entry.errorString().isEmpty());
        QVERIFY(!QFile::exists(entry.filePath()));
    }

    // An entry the desktop's own settings have turned off does not count as there.
    void turnedOffByTheDesktop_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("present");
        QTest::newRow("plain") << QByteArray("Terminal=false") << true;
        QTest::newRow("hidden") << QByteArray("Hidden=true") << false;
        QTest::newRow("turned off in GNOME")
            << QByteArray("X-GNOME-Autostart-enabled=false") << false;
    }
    void turnedOffByTheDesktop()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, present);
        AutostartEntry entry(QStringLiteral("/usr/bin/moxikin2"));
        QVERIFY(entry.add());
        QFile file(entry.filePath());
        QVERIFY(file.open(QIODevice::Append));
        file.write(line + '\n');
        file.close();
        QCOMPARE(entry.isPresent(), present);
    }

    // Where the entry cannot be written, add() says why and leaves nothing behind.
    void cannotWrite()
    {
        // A file where the folder should be stops root as well as anyone.
        QDir(m_config.filePath(QStringLiteral("autostart"))).removeRecursively();
        QFile blocker(m_config.filePath(QStringLiteral("autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AutostartEntry entry(QStringLiteral("/usr/bin/moxikin2"));
        QVERIFY(!entry.add());
        QVERIFY(entry.errorString().contains(entry.filePath()));
        QVERIFY(!entry.isPresent());
        QVERIFY(blocker.remove());
    }

    // Anything but a regular file at the entry is no entry, and is never waited on, replaced
    // or removed: adding and removing say why.
    void specialFileAtTheEntry_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : SpecialFiles::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void specialFileAtTheEntry()
    {
        QFETCH(QString, kind);
        AutostartEntry entry(QStringLiteral("/usr/bin/moxikin2"));
        QVERIFY(QDir().mkpath(QFileInfo(entry.filePath()).absolutePath()));
        QVERIFY(SpecialFiles::make(kind, entry.filePath()));
        const QString before = SpecialFiles::standing(entry.filePath());
        QVERIFY(!entry.isPresent());
        QVERIFY(!entry.add());
        QVERIFY(entry.errorString().contains(entry.filePath() +
                                             QStringLiteral(" is not a regular file")));
        QVERIFY(!entry.remove());
        QVERIFY(entry.errorString().contains(entry.filePath()));
        QCOMPARE(SpecialFiles::standing(entry.filePath()), before);
        QVERIFY(QDir(m_config.filePath(QStringLiteral("autostart"))).removeRecursively());
    }

    // An entry that is a link, as dotfile managers make them, is written where the link
    // points, also before that file exists; removing the entry takes the link away.
    void entryThroughALink()
    {
        AutostartEntry entry(QStringLiteral("/usr/bin/moxikin2"));
        QVERIFY(QDir().mkpath(m_config.filePath(QStringLiteral("autostart"))));
        QVERIFY(QDir().mkpath(m_config.filePath(QStringLiteral("dotfiles"))));
        const QString target = m_config.filePath(QStringLiteral("dotfiles/pet.desktop"));
        QVERIFY(QFile::link(QStringLiteral("../dotfiles/pet.desktop"), entry.filePath()));
        QVERIFY(!entry.isPresent());
        QVERIFY2(entry.add(), qPrintable(entry.errorString()));
        QVERIFY(QFileInfo(entry.filePath()).isSymLink());
        QVERIFY(fileContents(target).startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.isPresent());
        QVERIFY(entry.remove());
        QVERIFY(!QFileInfo(entry.filePath()).isSymLink());
        QVERIFY(QFile::exists(target));
        QVERIFY(!entry.isPresent());
    }

    // Run from a path that is not UTF-8, Qt gives the program no path at all, and an entry,
    // which holds only UTF-8, cannot name it: adding says why and writes nothing. The test
    // runs a copy of itself from such a path for this one case.
    void programPathNotUtf8()
    {
        if (qEnvironmentVariableIsSet("MOXIKIN_COPY_OF_TEST")) {
            QCOMPARE(QCoreApplication::applicationFilePath(), QString());
            AutostartEntry entry(QCoreApplication::applicationFilePath());
            QVERIFY(!entry.add());
            QVERIFY2(entry.errorString().contains(QStringLiteral("/pet\uFFFD is not UTF-8")),
                     qPrintable(entry.errorString()));
            QVERIFY(!QFile::exists(entry.filePath()));
            return;
        }
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xe9";
        const QByteArray copy = folder + "/pet\xe9";
        const QByteArray run = QFile::encodeName(dir.filePath(QStringLiteral("run")));
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        // Qt cannot take away names that are not UTF-8; the test does.
        const auto removeCopy = qScopeGuard([&] {
            ::unlink(copy.constData());
            ::rmdir(folder.constData());
        });
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), QFile::decodeName(run)));
        QVERIFY(::rename(run.constData(), copy.constData()) == 0);
        // Started through a link of a UTF-8 name: the kernel runs the copy at its own path.
        QVERIFY(::symlink(copy.constData(), run.constData()) == 0);
        QProcess test;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MOXIKIN_COPY_OF_TEST"), QStringLiteral("1"));
        test.setProcessEnvironment(environment);
        test.setProcessChannelMode(QProcess::MergedChannels);
        test.start(QFile::decodeName(run), {QStringLiteral("programPathNotUtf8")});
        QVERIFY(test.waitForFinished(60000));
        QVERIFY2(test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0,
                 test.readAll().constData());
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
