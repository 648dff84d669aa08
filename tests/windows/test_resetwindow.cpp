// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "widgetkit/form.h"

#include "petwindow/petwindow.h"
#include "widgetkit/fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

namespace {

const QStringList petRecord{
    QStringLiteral("Name=Rex"),
    QStringLiteral("Country=Perth"),
    QStringLiteral("Animal=Worm"),
    QStringLiteral("Toy=Dice"),
    QStringLiteral("Install=2026-06-01 09:00:00"),
    QStringLiteral("intCounter2=40"),
    QStringLiteral("intCounter4=7"),
    QStringLiteral("Done=Done"),
};

// The pet window hidden behind the reset window, as its menu item leaves it.
Form *openReset(TestProgram &t)
{
    t.windows().show(QStringLiteral("frmMain"));
    t.windows().hide(QStringLiteral("frmMain"));
    return t.windows().show(QStringLiteral("frmReset"));
}

} // namespace

class TestResetWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::install(); }

    // The warning word stands on a line of its own above the sentence: the spaces around it
    // fill the first line.
    void warningText()
    {
        TestProgram t(petRecord);
        auto *lblReset = openReset(t)->findChild<QLabel *>(QStringLiteral("lblReset"));
        QCOMPARE(lblReset->text(), QString(13, QLatin1Char(' ')) + QStringLiteral("Warning!") +
                                       QString(15, QLatin1Char(' ')) +
                                       QStringLiteral("This will reset your Pet!"));

        QTextLayout layout(lblReset->text(), lblReset->font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lblReset->width());
            lines << lblReset->text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        QCOMPARE(lines, (QStringList{QStringLiteral("Warning!"),
                                     QStringLiteral("This will reset your Pet!")}));
    }

    // OK tells the player to restart, erases the section and closes both windows: the run ends.
    void okErasesAndEnds()
    {
        TestProgram t(petRecord);
        auto *reset = openReset(t);
        reset->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();

        QCOMPARE(t.alerts().messages,
                 QStringList{QStringLiteral("You will need to restart the program after OK")});
        for (const QString &line : petRecord)
            QCOMPARE(t.record().get(line.section(QLatin1Char('='), 0, 0)), QString());
        QVERIFY(!fileContents(t.settingsFile()).contains("Pet Data"));
        QCOMPARE(t.windows().loadedNames(), QStringList());
        t.settle();
        QVERIFY(t.ended());
        t.restart();
        QCOMPARE(t.record().get(QStringLiteral("Name")), QString());
    }

    // An instructions window left open keeps the program alive after OK, until it closes.
    void okWithInstructionsOpen()
    {
        TestProgram t(petRecord);
        t.windows().show(QStringLiteral("frmInt"));
        openReset(t)->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
        t.settle();
        QVERIFY(!t.ended());
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmInt")});
        t.windows().unload(QStringLiteral("frmInt"));
        t.settle();
        QVERIFY(t.ended());
    }

    // A death while the OK message waits closes everything; OK then has nothing left to do.
    void closedWhileMessageWaits()
    {
        TestProgram t(petRecord);
        auto *reset = openReset(t);
        // As the death does it: the other windows first, the pet window last.
        t.alerts().whileWaiting = [&t](const QString &) {
            t.record().deleteApplicationEntry();
            t.windows().unload(QStringLiteral("frmReset"));
            t.windows().unload(QStringLiteral("frmMain"));
            t.settle();
        };
        reset->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
        QCOMPARE(t.windows().loadedNames(), QStringList());
        t.settle();
        QVERIFY(t.ended());
    }

    // Cancel and the close box bring the pet window back with its request; nothing is written.
    void cancel_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancel()
    {
        QFETCH(bool, closeBox);
        TestProgram t(petRecord);
        auto *reset = openReset(t);
        auto *pet = t.windows().find<PetWindow>(QStringLiteral("frmMain"));
        t.pet().setNeed(playText);
        const QByteArray before = fileContents(t.settingsFile());

        if (closeBox)
            reset->close();
        else
            reset->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
        t.settle();

        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmMain")});
        QCOMPARE(t.windows().find<PetWindow>(QStringLiteral("frmMain")), pet);
        QVERIFY(pet->isVisible());
        QCOMPARE(t.pet().need(), playText);
        QCOMPARE(fileContents(t.settingsFile()), before);
        QVERIFY(t.alerts().messages.isEmpty());
        QVERIFY(!t.ended());
    }
};

QTEST_MAIN(TestResetWindow)
#include "test_resetwindow.moc"
