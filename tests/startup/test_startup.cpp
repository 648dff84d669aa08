// SPDX-License-Identifier: GPL-3.0-or-later
#include "specialfiles.h"
#include "testprogram.h"

#include "startup/splashwalk.h"
#include "startup/splashwindow.h"
#include "startup/startprogram.h"
#include "widgetkit/form.h"
#include "widgetkit/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTest>

// Runs startProgram() on records prepared in a TestProgram and checks which window opens first and
// what stays in the settings file. The record decides the road: a Name key, even an empty one,
// leads to frmSplash and then frmMain; no Name key leads to frmCrap and then the frmNext pages; a
// record that cannot be read gives one message and a false return. Time moves only through
// clock().advance(), and settle() then delivers what the handlers left queued. A slot ending in
// _data supplies the rows that its namesake reads with QFETCH.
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
        // FINISH stored the empty name box: an adopted pet all the same.
        QTest::newRow("empty name after a finished wizard") << QString();
    }
    void returningRoad()
    {
        QFETCH(QString, name);
        // A null name still gives the line "Name=", so the key is present with an empty value.
        // That presence, not the length of the name, marks an adopted pet.
        TestProgram t({QStringLiteral("Name=") + name, QStringLiteral("intCounter6=4")});
        QFile file(t.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Raw bytes rather than values: a rewrite that keeps every value but changes the order or
        // the spacing fails too.
        const QByteArray before = file.readAll();
        file.close();
        // Anything but 0 will do: the check below then shows that startProgram() resets the
        // schedule, not that it was 0 all along.
        t.pet().counters().schedule = 99;

        startProgram(t.program(), t.pet());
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
        // Neither record has a Name key, so "Done" alone does not make a pet. A missing
        // intCounter6 becomes 1, while a 3 already there stays 3.
        QTest::newRow("unfinished adoption keeps its egg counter")
            << QStringList{QStringLiteral("Done=Done"), QStringLiteral("intCounter6=3")}
            << QStringLiteral("3");
    }
    void firstRunRoad()
    {
        QFETCH(QStringList, record);
        QFETCH(QString, eggCounter);
        TestProgram t(record);
        startProgram(t.program(), t.pet());
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmCrap")});
        QCOMPARE(t.record().get(QStringLiteral("Done")), QStringLiteral("Done"));
        QCOMPARE(t.record().get(QStringLiteral("intCounter6")), eggCounter);

        // The gate stands for exactly 10 ms: still loaded at 9, gone at 10.
        t.clock().advance(9);
        QVERIFY(t.windows().find(QStringLiteral("frmCrap")));
        t.clock().advance(1);
        t.settle();
        QCOMPARE(t.windows().find(QStringLiteral("frmCrap")), nullptr);
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmNext")});
        // frmCrap was the only window, and its going must not end the program before the wizard is
        // through.
        QVERIFY(!t.ended());
    }

    // A pet adopted with the name box empty is still the pet at the next start: the splash and
    // its pet window, captioned without a name, and its record as it was; so is such a record
    // as older versions wrote it through QSettings. Leaving the wizard stores no name at all.
    void emptyNameKeepsThePet_data()
    {
        QTest::addColumn<QString>("adoption");
        QTest::newRow("through the wizard") << QStringLiteral("wizard");
        QTest::newRow("written by QSettings") << QStringLiteral("QSettings");
    }
    void emptyNameKeepsThePet()
    {
        QFETCH(QString, adoption);
        TestProgram t;
        if (adoption == QStringLiteral("wizard")) {
            startProgram(t.program(), t.pet());
            t.clock().advance(10);
            t.settle();
            // Only the first pair spells out its type; the bare braces after it are converted to
            // the type deduced from that one.
            for (const auto &[page, button] : {std::pair{"frmNext", "opt2"},
                                               {"frmNext", "cmdForward"},
                                               {"frmNext2", "opt4"},
                                               {"frmNext2", "cmdForward"},
                                               {"frmNext3", "optMale"},
                                               {"frmNext3", "cmdFinish"}}) {
                // A click on cmdForward may leave the next page's opening queued, so the queue is
                // emptied before each look-up.
                t.settle();
                Form *form = t.windows().find(QString::fromLatin1(page));
                QVERIFY2(form, page);
                auto *control = form->findChild<QAbstractButton *>(QString::fromLatin1(button));
                QVERIFY2(control, button);
                control->click();
            }
            t.settle();
            QVERIFY(t.windows().find(QStringLiteral("frmMain")));
            // Asks for the key and not its value, since an empty name is the very case under test.
            QVERIFY(t.record().contains(QStringLiteral("Name")));
            t.clock().advance(70 * 3500); // a request, and the pet goes on living
        } else {
            QSettings older(t.settingsFile(), QSettings::IniFormat);
            older.beginGroup(QStringLiteral("Pet Data"));
            const QStringList record{
                "Done=Done",     "intCounter6=2", "intCounter1=1", "intCounter2=9", "intCounter3=3",
                "intCounter4=7", "intCounter5=2", "Animal=Lob",    "Toy=Dice",      "Sex=Male",
                "Name=",         "Your Name=",    "Country="};
            // The first section is the key and everything after the first equals sign is the
            // value, so "Name=" stores an empty value under Name.
            for (const QString &line : record)
                older.setValue(line.section(QLatin1Char('='), 0, 0),
                               line.section(QLatin1Char('='), 1));
            older.endGroup();
            // QSettings may hold its changes back; sync() puts them on disk before the restart,
            // and status() then tells whether the writing worked.
            older.sync();
            QCOMPARE(older.status(), QSettings::NoError);
        }
        t.restart();
        const QByteArray adopted = fileContents(t.settingsFile());
        // The leading line break ties the match to the start of a line, so a "Your Name=" line
        // cannot pass for it.
        QVERIFY(adopted.contains("\nName=\n"));

        startProgram(t.program(), t.pet());
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmSplash")});
        // 45 steps of 30 ms are 1350 ms, the whole splash walk; the pet window opens with the last
        // step.
        t.clock().advance(45 * 30);
        t.settle();
        Form *pet = t.windows().find(QStringLiteral("frmMain"));
        QVERIFY(pet && pet->isVisible());
        // With the name empty, only the caption's fixed words and blanks are left.
        QCOMPARE(pet->windowTitle(), QStringLiteral("  in "));
        QCOMPARE(pet->findChild<QGroupBox *>(QStringLiteral("fraPlayPen"))->title(),
                 QStringLiteral(" 's Play Pen"));
        QCOMPARE(pet->findChild<QAction *>(QStringLiteral("mnuKeepAbove"))->text(),
                 QStringLiteral("Keep The Pet Above Other Windows"));
        QCOMPARE(pet->findChild<QAction *>(QStringLiteral("mnuShowInPanel"))->text(),
                 QStringLiteral("Show The Pet In The Panel"));
        // Opening the splash and the pet window may not touch the record, down to the last byte.
        QCOMPARE(fileContents(t.settingsFile()), adopted);
        QVERIFY(t.alerts().messages.isEmpty());
    }

    // A record that is there but cannot be read may hold a pet: the start says so and ends,
    // and no adoption is written over it once it can be read again.
    void unreadableRecordEnds_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : SpecialFiles::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void unreadableRecordEnds()
    {
        QFETCH(QString, kind);
        TestProgram t({QStringLiteral("Name=Rex")});
        const QString kept = t.settingsFile() + QStringLiteral(".kept");
        // Moving the good record aside frees its path for something that exists there but cannot
        // be read as a record.
        QVERIFY(QFile::rename(t.settingsFile(), kept));
        QVERIFY(SpecialFiles::make(kind, t.settingsFile()));
        // Taken before the restart, so that the comparison at the end covers everything the
        // restart and the start do to the path.
        const QString standing = SpecialFiles::standing(t.settingsFile());
        t.restart();

        QVERIFY(!startProgram(t.program(), t.pet()));
        QCOMPARE(t.windows().loadedNames(), QStringList());
        QCOMPARE(t.alerts().messages.size(), 1);
        // Only the opening words are fixed, as the reason after them may differ from kind to kind;
        // a failure prints the whole message.
        QVERIFY2(
            t.alerts().messages.first().startsWith(QStringLiteral("Your pet could not be read: ")),
            qPrintable(t.alerts().messages.first()));
        QCOMPARE(SpecialFiles::standing(t.settingsFile()), standing);
    }

    // The splash fish takes 45 steps to reach 1200 twips; only then the pet window opens.
    void splashWalk()
    {
        TestProgram t({QStringLiteral("Name=Rex")});
        startProgram(t.program(), t.pet());
        auto *splash = t.windows().find<SplashWindow>(QStringLiteral("frmSplash"));
        auto *fish = splash->findChild<QLabel *>(QStringLiteral("imgAnimal"));
        QCOMPARE(fish->pos(), QPoint(twipsToPixels(5640), twipsToPixels(1800)));

        t.clock().advance(30);
        QCOMPARE(splash->animalLeft(), 5600);
        // The first step covers 40 twips, from 5640 to 5600, and each later one 100. After 43 more
        // the fish is at 5600 - 4300 = 1300, one step short of the end.
        t.clock().advance(30 * 43);
        QCOMPARE(splash->animalLeft(), 1300);
        QVERIFY(t.windows().find(QStringLiteral("frmSplash")));
        QCOMPARE(t.windows().find(QStringLiteral("frmMain")), nullptr);

        t.clock().advance(30);
        QCOMPARE(splash->animalLeft(), 1200);
        QCOMPARE(fish->pos(), QPoint(twipsToPixels(1200), twipsToPixels(1800)));
        QCOMPARE(t.windows().find(QStringLiteral("frmSplash")), nullptr);
        // The pet window is checked only where this program has one registered; the splash has to
        // close either way.
        if (t.windows().isRegistered(QStringLiteral("frmMain")))
            QVERIFY(t.windows().find(QStringLiteral("frmMain"))->isVisible());
        // Time enough for 100 more steps of 30 ms: the fish staying at 1200 shows that the walk
        // has stopped.
        t.clock().advance(3000);
        QCOMPARE(splash->animalLeft(), 1200);
    }

    // The walk's steps: a table of positions, and none off the row.
    void splashSteps()
    {
        int left = SplashWalk::startLeft;
        int steps = 0;
        bool last = false;
        while (!last) {
            const auto step = SplashWalk::next(left);
            // QVERIFY leaves the slot when next() has no answer, so a gap in the table fails the
            // test before the empty result is read.
            QVERIFY(step);
            left = step->left;
            last = step->last;
            ++steps;
        }
        QCOMPARE(steps, 45);
        QCOMPARE(left, 1200);
        // 1200 is the end of the row and has no successor, 5650 lies beyond the start at 5640, and
        // 1350 falls between the positions 1400 and 1300. next() answers only for exact positions
        // and does not round.
        QVERIFY(!SplashWalk::next(1200));
        QVERIFY(!SplashWalk::next(5650));
        QVERIFY(!SplashWalk::next(1350));
    }
};

// The windows under test are widgets, so this main has to set up a QApplication.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
