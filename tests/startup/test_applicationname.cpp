// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"
#include "testprogram.h"

#include "startup/applicationname.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

class TestApplicationName : public QObject
{
    Q_OBJECT

private slots:
    // The name is the executable's file name without folder and extension, from its bytes:
    // folders in any encoding do not matter, bytes that are no UTF-8 are read as Latin-1,
    // and the name is never empty.
    void nameOfTheProgram_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("installed") << QByteArray("/usr/bin/moxikin2") << QStringLiteral("moxikin2");
        QTest::newRow("extension") << QByteArray("/opt/moxikin2.bin") << QStringLiteral("moxikin2");
        QTest::newRow("two dots") << QByteArray("/opt/moxikin2.old.bin")
                                  << QStringLiteral("moxikin2.old");
        QTest::newRow("folder with a dot") << QByteArray("/opt/v2.0/pet") << QStringLiteral("pet");
        QTest::newRow("hidden") << QByteArray("/opt/.pet") << QStringLiteral(".pet");
        QTest::newRow("hidden with extension")
            << QByteArray("/opt/..pet.bin") << QStringLiteral("..pet");
        QTest::newRow("Latin-1 folder")
            << QByteArray("/home/zo\xeb/Spi\xe9le/moxikin2") << QStringLiteral("moxikin2");
        QTest::newRow("Latin-1 name") << QByteArray("/opt/caf\xe9") << QStringLiteral("café");
        QTest::newRow("UTF-8 name") << QByteArray("/opt/caf\xc3\xa9") << QStringLiteral("café");
        QTest::newRow("mixed") << QByteArray("/opt/\xe3\x83\x9a\xe9") << QStringLiteral("ペé");
        QTest::newRow("cut sequence")
            << QByteArray("/opt/pet\xe3\x83") << QStringLiteral("pet\u00e3\u0083");
        QTest::newRow("overlong slash") << QByteArray("/opt/a\xc0\xaf") << QStringLiteral("aÀ¯");
        QTest::newRow("surrogate")
            << QByteArray("/opt/\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u0080");
        QTest::newRow("only a dot") << QByteArray("/opt/.") << QStringLiteral(".");
        QTest::newRow("nothing") << QByteArray() << QStringLiteral("moxikin2");
    }
    void nameOfTheProgram()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, name);
        QCOMPARE(applicationNameOf(path), name);
    }

    // The game run from a folder, or under a file name, that is not UTF-8 finds its pet in
    // the settings file of its name and makes no other.
    void gameUnderANameNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QString>("settings");
        QTest::newRow("folder") << QByteArray("caf\xe9/moxikin2") << QStringLiteral("moxikin2.ini");
        QTest::newRow("file") << QByteArray("bin/moxikin2-\xe9t\xe9")
                              << QStringLiteral("moxikin2-été.ini");
    }
    void gameUnderANameNotUtf8()
    {
        QFETCH(QByteArray, program);
        QFETCH(QString, settings);
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path()) + '/';
        const QByteArray folder = root + program.left(program.indexOf('/'));
        const QByteArray copy = root + program;
        const QByteArray run = root + "run";
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        // Qt cannot take away names that are not UTF-8; the test does.
        const auto removeCopy = qScopeGuard([&] {
            ::unlink(copy.constData());
            ::rmdir(folder.constData());
        });
        QVERIFY(QFile::copy(QStringLiteral(MOXIKIN_GAME), QFile::decodeName(run)));
        QVERIFY(::rename(run.constData(), copy.constData()) == 0);
        // Started through a link of a UTF-8 name: the kernel runs the copy at its own path.
        QVERIFY(::symlink(copy.constData(), run.constData()) == 0);

        const QString config = dir.filePath(QStringLiteral("config/moxikin2"));
        QVERIFY(QDir().mkpath(config));
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray record = "[Pet Data]\nName=Rex\nCountry=Perth\nAnimal=Lob\nToy=Dice\n";
        QFile file(config + QLatin1Char('/') + settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(record);
        file.close();

        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Nothing of the caller's desktop: no bus, no display.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(QFile::decodeName(run), {});
        QVERIFY(game.waitForStarted());
        // The claim shows which settings file the game serves.
        QTRY_VERIFY_WITH_TIMEOUT(folderEntries(config).size() > 1, 20000);
        QCOMPARE(folderEntries(config),
                 QStringList({settings, settings + QStringLiteral(".claim")}));
        QCOMPARE(::kill(pid_t(game.processId()), SIGTERM), 0);
        QVERIFY(game.waitForFinished(20000));
        // The pet was found: the returning road leaves its record as it was.
        QCOMPARE(folderEntries(config), QStringList{settings});
        QCOMPARE(fileContents(config + QLatin1Char('/') + settings), record);
    }
};

QTEST_GUILESS_MAIN(TestApplicationName)
#include "test_applicationname.moc"
