// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "startup/frmsplash.h"
#include "startup/splashwalk.h"
#include "startup/startprogram.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // A record with a pet name takes the returning road and saves nothing on it.
    void returningRoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("name") << QStringLiteral("Rex");
        QTest::newRow("single blank") << QStringLiteral(" ");
    }
    void returningRoad()
    {
        QFETCH(QString, name);
        TestProgram t({QStringLiteral("Name=") + name, QStringLiteral("intCounter6=4")});
        QFile file(t.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        t.pet().counters().schedule = 99;

        StartProgram(t.program(), t.pet());
        QCOMPARE(t.pet().counters().schedule, int16_t(0));
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmSplash")});
        QVERIFY(t.windows().find(QStringLiteral("frmSplash"))->isVisible());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // The gate writes "Done" and the egg counter into a fresh record, then opens the pet page.
    void firstRunRoad_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("eggCounter");
        QTest::newRow("fresh record") << QStringList() << QStringLiteral("1");
        QTest::newRow("unfinished adoption keeps its egg counter")
            << QStringList{QStringLiteral("Done=Done"), QStringLiteral("intCounter6=3")}
            << QStringLiteral("3");
        QTest::newRow("empty name after a finished wizard")
            << QStringList{QStringLiteral("Done=Done"), QStringLiteral("intCounter6=2"),
                           QStringLiteral("Name=")}
            << QStringLiteral("2");
    }
    void firstRunRoad()
    {
        QFETCH(QStringList, record);
        QFETCH(QString, eggCounter);
        TestProgram t(record);
        StartProgram(t.program(), t.pet());
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmCrap")});
        QCOMPARE(t.record().get(QStringLiteral("Done")), QStringLiteral("Done"));
        QCOMPARE(t.record().get(QStringLiteral("intCounter6")), eggCounter);

        t.clock().advance(9);
        QVERIFY(t.windows().find(QStringLiteral("frmCrap")));
        t.clock().advance(1);
        t.settle();
        QCOMPARE(t.windows().find(QStringLiteral("frmCrap")), nullptr);
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmNext")});
        QVERIFY(!t.ended());
    }

    // The splash fish takes 45 steps to reach 1200 twips; only then the pet window opens.
    void splashWalk()
    {
        TestProgram t({QStringLiteral("Name=Rex")});
        StartProgram(t.program(), t.pet());
        auto *splash = t.windows().find<FrmSplash>(QStringLiteral("frmSplash"));
        auto *fish = splash->findChild<QLabel *>(QStringLiteral("imgAnimal"));
        QCOMPARE(fish->pos(), QPoint(twipsToPixels(5640), twipsToPixels(1800)));

        t.clock().advance(30);
        QCOMPARE(splash->animalLeft(), 5600);
        t.clock().advance(30 * 43);
        QCOMPARE(splash->animalLeft(), 1300);
        QVERIFY(t.windows().find(QStringLiteral("frmSplash")));
        QCOMPARE(t.windows().find(QStringLiteral("frmMain")), nullptr);

        t.clock().advance(30);
        QCOMPARE(splash->animalLeft(), 1200);
        QCOMPARE(fish->pos(), QPoint(twipsToPixels(1200), twipsToPixels(1800)));
        QCOMPARE(t.windows().find(QStringLiteral("frmSplash")), nullptr);
        if (t.windows().isRegistered(QStringLiteral("frmMain")))
            QVERIFY(t.windows().find(QStringLiteral("frmMain"))->isVisible());
        t.clock().advance(3000);
        QCOMPARE(splash->animalLeft(), 1200);
    }

    // The walk's steps: a table of positions, and none off the row.
    void splashSteps()
    {
        int left = SplashWalk::designLeft;
        int steps = 0;
        bool last = false;
        while (!last) {
            const auto step = SplashWalk::next(left);
            QVERIFY(step);
            left = step->left;
            last = step->last;
            ++steps;
        }
        QCOMPARE(steps, 45);
        QCOMPARE(left, 1200);
        QVERIFY(!SplashWalk::next(1200));
        QVERIFY(!SplashWalk::next(5650));
        QVERIFY(!SplashWalk::next(1350));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
