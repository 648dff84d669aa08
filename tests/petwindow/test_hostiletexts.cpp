// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "petwindow/petwindow.h"
#include "record/inidocument.h"
#include "widgetkit/announcer.h"
#include "widgetkit/displaytext.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QWindow>

namespace {

const QString thanksForCleaning = QStringLiteral("Thanks for cleaning my pen!");
const QString notHungry = QStringLiteral("Im not hungry, thanks anyway.");

// The settings file written at once: saving megabytes key by key would write it whole each time.
void writeRecord(const QString &path, const QList<std::pair<QString, QString>> &values)
{
    IniDocument document(PetRecord::section());
    for (const auto &[key, value] : values)
        document.setValue(key, value);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(document.toBytes()), document.toBytes().size());
}

// The schedule at the tick that posts the request counted `count`.
void postAt(TestProgram &t, int16_t count)
{
    t.pet().counters().schedule = int16_t(count - 1);
    t.clock().advance(3500);
    t.settle();
}

void click(TestProgram &t, QWidget *window, const char *control)
{
    QWidget *widget = window->findChild<QWidget *>(QLatin1StringView(control));
    QVERIFY2(widget, control);
    QTest::mouseClick(widget, Qt::LeftButton);
    t.settle();
}

// The caption as the window system gets it.
QString shownCaption(const QWidget *window)
{
    return window->windowHandle()->title();
}

// Where a text read from the record is shown, everything around it is the program's own:
// those words keep their place and their order, whatever the record's text does with the
// writing direction. Qt lays out the text as the window system does, by its own direction.
bool keepsOwnWords(const QString &shown, const QString &own)
{
    const qsizetype from = own.isEmpty() ? 0 : shown.lastIndexOf(own);
    if (from < 0)
        return false;
    QTextLayout layout(shown, QFont(QStringLiteral("Liberation Sans")));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    qreal x = line.cursorToX(0);
    for (qsizetype i = std::max<qsizetype>(from, 1); i < from + own.size(); ++i) {
        const qreal next = line.cursorToX(int(i));
        if (next <= x)
            return false;
        x = next;
    }
    return true;
}

// Every text a player can be shown of the record: one line, of a length a window can show,
// with no character that turns the direction of the program's own words around it. Where
// given, the record's text shows as `part`.
void checkShown(const QString &place, const QString &shown, const QString &own,
                const QString &part = {})
{
    const QByteArray where = place.toUtf8();
    QVERIFY2(shown.size() < 500, where);
    QVERIFY2(shown.contains(part), where);
    static const QRegularExpression lineBreak(
        QStringLiteral("[\\n\\r\\v\\f\\x{1c}-\\x{1e}\\x{85}\\x{2028}\\x{2029}]"));
    QVERIFY2(!shown.contains(lineBreak), where);
    QVERIFY2(keepsOwnWords(shown, own), where);
}

} // namespace

class TestHostileTexts : public QObject
{
    Q_OBJECT

private slots:
    // A text of the record, whatever its size or shape, is shown as written and cut to what a
    // window can show, in every place it reaches: the pet window's caption, pen, menu and
    // need label, the accessible names and announcements, the side windows' captions. The
    // pet answers the player throughout: a care button answers a request as always, the
    // request made of this text is refused at once (it is not one the pet knows) and a won
    // game answers it. The record keeps the text whole.
    void everyPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << QStringLiteral("<font color=red><b>x</b></font> & [*] %1");
        QTest::newRow("nested markup")
            << QStringLiteral("<table><tr><td>").repeated(20000); // 300 KB
        QTest::newRow("17 MB") << QStringLiteral("<i>hungry</i> ").repeated((17 << 20) / 14);
        QTest::newRow("line breaks") << QStringLiteral("\n\n\n\nI'm\r\nvery\thungry\u2028!!!") +
                                            QChar(0) + QStringLiteral("\x1b[31m");
        QTest::newRow("turned around") << QStringLiteral("\u202Eevil\u2069\u2067");
        QTest::newRow("right to left") << QStringLiteral("רקס ממלבורן");
        QTest::newRow("one long character")
            << QStringLiteral("e") + QString(5000, QChar(0x301)) + QStringLiteral("🐟");
    }
    void everyPlace()
    {
        QFETCH(QString, text);
        TestProgram t;
        writeRecord(t.settingsFile(), {{QStringLiteral("Name"), text},
                                       {QStringLiteral("Country"), text},
                                       {QStringLiteral("Animal"), QStringLiteral("Lob")},
                                       {QStringLiteral("Toy"), QStringLiteral("Dice")},
                                       {QStringLiteral("intCounter5"), QStringLiteral("1")},
                                       {QStringLiteral("Feed"), text},
                                       {QStringLiteral("Clean"), cleanText},
                                       {QStringLiteral("Play"), playText}});
        t.restart();
        QCOMPARE(t.record().get(QStringLiteral("Feed")), text);

        const QString shown = displayText(text);
        for (const char *side : {"frmPetstats", "frmHelp"}) {
            Form *window = t.windows().show(QLatin1StringView(side));
            checkShown(QLatin1StringView(side), shownCaption(window),
                       window->objectName() == QStringLiteral("frmHelp")
                           ? QStringLiteral("What to do with ")
                           : QStringLiteral("'s Statistics"),
                       shown);
            window->grab();
            t.windows().unload(window);
            t.settle();
        }

        auto *pet = t.windows().find<PetWindow>(QStringLiteral("frmMain"));
        QVERIFY(pet && pet->isVisible());
        checkShown(QStringLiteral("caption"), shownCaption(pet), QStringLiteral(" in "), shown);
        // The pen's title gives way to its own words at the frame's edge; "&" marks no key.
        const auto *pen = pet->findChild<QGroupBox *>(QStringLiteral("fraPlayPen"));
        checkShown(QStringLiteral("pen"), pen->accessibleName(), QStringLiteral("'s Play Pen"));
        QCOMPARE(pen->title(), mnemonicFree(pen->accessibleName()));
        QVERIFY(pen->fontMetrics().horizontalAdvance(pen->title()) < pen->width());
        QString menuItem = pet->findChild<QAction *>(QStringLiteral("mnuKeepAbove"))->text();
        menuItem.replace(QStringLiteral("&&"), QStringLiteral("&"));
        QCOMPARE(menuItem.count(u'&'), shown.count(u'&'));
        checkShown(QStringLiteral("menu"), menuItem, QStringLiteral(" Above Other Windows"),
                   shown.simplified());

        // The hostile request: shown as plain text, and refused at once.
        const auto *lblNeed = pet->findChild<QLabel *>(QStringLiteral("lblNeed"));
        const auto *announcer = pet->findChild<Announcer *>();
        postAt(t, 70);
        QCOMPARE(t.pet().need(), text);
        QCOMPARE(lblNeed->textFormat(), Qt::PlainText);
        QCOMPARE(lblNeed->text(), shown);
        QCOMPARE(lblNeed->accessibleName(), shown);
        QCOMPARE(announcer->sentence(), shown);
        pet->grab();
        click(t, pet, "cmdFeed");
        QCOMPARE(t.alerts().messages.value(0), notHungry);
        QCOMPARE(lblNeed->text(), shown);

        // A request of the pet's own, answered and thanked.
        postAt(t, 380);
        click(t, pet, "cmdClean");
        QCOMPARE(t.alerts().messages.value(1), thanksForCleaning);
        QVERIFY(lblNeed->text().isEmpty());

        // Posted while the game is open, and answered by a won game.
        postAt(t, 470);
        click(t, pet, "cmdPlay");
        Form *game = t.windows().find(QStringLiteral("frmDie"));
        QVERIFY(game && game->isVisible());
        postAt(t, 890);
        QCOMPARE(lblNeed->text(), shown);
        click(t, game, "cmdStart");
        click(t, game, "lbl1");
        QVERIFY(lblNeed->text().isEmpty());
        checkShown(QStringLiteral("announcement"), announcer->sentence(),
                   QStringLiteral("Request answered: "), shown);
        QCOMPARE(t.alerts().messages.size(), 3);
        QVERIFY(t.pet().isAlive());
        QCOMPARE(PetRecord(t.settingsFile()).get(QStringLiteral("Name")), text);
    }

    // A path in a message that is too long to read loses its middle: how it starts and the
    // file's name still show. A "%2" of a path stays as it is.
    void pathsInMessages_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("short") << QStringLiteral("pets");
        QTest::newRow("percent signs") << QStringLiteral("%2 and %3");
        QTest::newRow("deep") << QStringLiteral("deep/").repeated(600) + QStringLiteral("pets");
    }
    void pathsInMessages()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(folder + QStringLiteral("/moxikin2.ini"));
        QByteArray contents = "[Pet%20Data]\nName=Rex\n";
        contents += QByteArray("junk=").append(QByteArray(PetRecord::largestOtherContent, 'x'));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();

        ManualClock clock;
        RecordingAlerts alerts;
        PetRecord record(path);
        QVERIFY(!record.movedAsidePath().isEmpty());
        Program program(record, clock, alerts);
        QCOMPARE(alerts.messages.size(), 1);
        const QString told = alerts.messages.first();
        QVERIFY(told.size() < 800);
        QVERIFY2(told.startsWith(displayPath(path) + QStringLiteral(" held ")), qPrintable(told));
        QVERIFY2(told.endsWith(QStringLiteral(" kept as ") + displayPath(record.movedAsidePath()) +
                               QLatin1Char('.')),
                 qPrintable(told));
        QVERIFY(told.contains(QStringLiteral(".ini.moved-aside-")));
        QCOMPARE(told.contains(path), path.size() <= 200);
    }
};

QTEST_MAIN(TestHostileTexts)
#include "test_hostiletexts.moc"
