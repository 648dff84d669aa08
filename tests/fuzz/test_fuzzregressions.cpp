// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamerun.h"
#include "petwindowrun.h"
#include "recordrun.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    // Every seed and every input that once broke the game is shown by the pet window and
    // plays a whole run without a crash, and keeps every rule of the record store.
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *folder : {MOXIKIN_FUZZ_CORPUS, MOXIKIN_FUZZ_REGRESSIONS}) {
            const QDir dir(QString::fromLocal8Bit(folder));
            for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Name)) {
                if (info.fileName() != QStringLiteral("README.md"))
                    QTest::newRow(qPrintable(dir.dirName() + QLatin1Char('/') + info.fileName()))
                        << info.filePath();
            }
        }
    }
    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray settings = file.readAll();
        exerciseRecord(settings);
        showRecordInPetWindow(settings);
        runGameOnSettings(settings);
    }

    // Fuzz runs reach every window of the game: none is left unregistered.
    void everyWindowRegistered()
    {
        TestProgram t;
        for (const QString &name : gameWindowNames())
            QVERIFY2(t.windows().isRegistered(name), qPrintable(name));
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "test_fuzzregressions.moc"
