// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "widgetkit/form.h"

#include "contact.h"
#include "petwindow/petwindow.h"
#include "widgetkit/fonts.h"
#include "widgetkit/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

// Tests the statistics, reset, about, help and instructions windows as the player sees them:
// between them the tests cover captions, fixed texts, the icon, what closing a window leaves open,
// and whether text fits its widgets. Fonts and the application icon are set once before the tests,
// since they belong to the process; each test then builds its own TestProgram, mostly from record
// lines. Tests with a matching _data function run once per row, show a window by name and read its
// widgets.
class TestInfoWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fonts::install();
        // Gives aboutIcon() a real icon to compare: a null icon has cache key 0, so with none set
        // two missing icons would count as equal.
        QApplication::setWindowIcon(Pictures::programIcon());
    }

    // The help window's caption names the pet, keeping its trailing blank when there is none.
    void helpCaption_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Rex") << QStringList{QStringLiteral("Name=Rex")}
                             << QStringLiteral("What to do with Rex");
        QTest::newRow("empty") << QStringList{QStringLiteral("Name=")}
                               << QStringLiteral("What to do with ");
        QTest::newRow("missing") << QStringList() << QStringLiteral("What to do with ");
    }
    void helpCaption()
    {
        QFETCH(QStringList, record);
        QFETCH(QString, caption);
        TestProgram t(record);
        QCOMPARE(t.windows().show(QStringLiteral("frmHelp"))->windowTitle(), caption);
    }

    // The version label is built from the program's version numbers.
    void version()
    {
        TestProgram t;
        auto *about = t.windows().show(QStringLiteral("frmAbout"));
        // The number is written out here, so a new program version needs this line changed with
        // it.
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblVer"))->text(),
                 QStringLiteral("Version 1.0.34"));
    }

    // The contact boxes hold the build's addresses and take no typing.
    void contactBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("e-mail") << QStringLiteral("txtEmail") << QString::fromUtf8(Contact::email);
        QTest::newRow("home page")
            << QStringLiteral("txtHomePage") << QString::fromUtf8(Contact::homePage);
    }
    void contactBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestProgram t;
        auto *edit = t.windows().show(QStringLiteral("frmAbout"))->findChild<QLineEdit *>(box);
        QCOMPARE(edit->text(), text);
        QVERIFY(edit->isReadOnly());
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), text);
    }

    // The about window sets no icon of its own and shows the application's.
    void aboutIcon()
    {
        TestProgram t;
        auto *about = t.windows().show(QStringLiteral("frmAbout"));
        // A widget without an icon of its own returns the application's from windowIcon(). Equal
        // cache keys mean the same icon data, which an icon built separately from the same picture
        // would not have.
        QCOMPARE(about->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    // Closing a side window brings the pet window back as it was and closes nothing else.
    void closingShowsPetWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("statistics") << QStringLiteral("frmPetstats");
        QTest::newRow("about") << QStringLiteral("frmAbout");
        QTest::newRow("help") << QStringLiteral("frmHelp");
    }
    void closingShowsPetWindow()
    {
        QFETCH(QString, window);
        TestProgram t({QStringLiteral("Name=Rex"), QStringLiteral("Animal=Worm")});
        auto *pet = qobject_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        // Setting a need gives the pet a state that could get lost; the last check finds it
        // unchanged after the side window has closed.
        t.pet().setNeed(feedText);
        // Hidden first, so a visible pet window at the end shows that it was brought back.
        t.windows().hide(QStringLiteral("frmMain"));
        t.windows().show(window)->close();
        t.settle();
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmMain")});
        QVERIFY(pet->isVisible());
        QCOMPARE(t.pet().need(), feedText);
    }

    // Every caption and text shows whole at the window's layout size in the bundled fonts.
    void nothingClipped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("toy");
        QTest::addColumn<QString>("weight");
        QTest::newRow("statistics")
            << QStringLiteral("frmPetstats") << QString() << QStringLiteral("1");
        // This row and the next use the ends of the signed 16-bit range; -32768 is the longest
        // text such a number can give, six characters.
        QTest::newRow("statistics, heaviest")
            << QStringLiteral("frmPetstats") << QString() << QStringLiteral("32767");
        QTest::newRow("statistics, negative")
            << QStringLiteral("frmPetstats") << QString() << QStringLiteral("-32768");
        QTest::newRow("reset") << QStringLiteral("frmReset") << QString() << QString();
        QTest::newRow("about") << QStringLiteral("frmAbout") << QString() << QString();
        QTest::newRow("help") << QStringLiteral("frmHelp") << QString() << QString();
        for (const char *toy : {"Dice", "Eight", "Plane", "Cube", "Marb", "Bomb"})
            QTest::addRow("instructions, %s", toy)
                << QStringLiteral("frmInt") << QString::fromLatin1(toy) << QString();
    }
    void nothingClipped()
    {
        QFETCH(QString, window);
        QFETCH(QString, toy);
        QFETCH(QString, weight);
        TestProgram t({QStringLiteral("Name=Rex"), QStringLiteral("Toy=") + toy,
                       QStringLiteral("intCounter4=") + weight});
        auto *form = t.windows().show(window);
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(form) || label->text().isEmpty())
                continue;
            // A wrapping label keeps its own width and is asked how tall the text becomes, so only
            // its height can fail; any other label must hold its full size hint in both
            // directions.
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            // QVERIFY2 leaves the function at the first failure, so a run names at most one widget
            // per row.
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(label->objectName()));
            // Nothing sits on top of a label's text.
            const QRect text(label->pos(), needed);
            // Siblings share the parent's coordinates, so their geometry compares directly with
            // the text rectangle. That rectangle has the needed size, not the label's: a label at
            // y 10 that is 50 tall but needs 20 covers rows 10 to 29, and a button at y 30 passes.
            for (const QWidget *sibling :
                 label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (sibling != label && sibling->isVisibleTo(form) &&
                    !qobject_cast<const QLabel *>(sibling))
                    QVERIFY2(!sibling->geometry().intersects(text),
                             qPrintable(label->objectName() + QStringLiteral(" under ") +
                                        sibling->objectName()));
            }
        }
        for (const QGroupBox *frame : form->findChildren<QGroupBox *>())
            QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width(),
                     qPrintable(frame->objectName()));
        for (const QLineEdit *box : form->findChildren<QLineEdit *>()) {
            const int frameWidth =
                box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            // Room is taken off on both sides for the frame and 2 more pixels: with a frame of 2,
            // a box 100 wide leaves 92 for the text.
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <=
                         box->width() - 2 * (frameWidth + 2),
                     qPrintable(box->objectName()));
            QVERIFY2(box->fontMetrics().height() <= box->height() - 2 * frameWidth,
                     qPrintable(box->objectName()));
        }
    }
};

QTEST_MAIN(TestInfoWindows)
#include "test_infowindows.moc"
