// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "petwindow/petwindow.h"
#include "widgetkit/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

// The adopted pet without a toy, on its first turn.
const QStringList adopted = adoptedPet({QStringLiteral("intCounter5=1")}, {QStringLiteral("Toy")});

constexpr int tick = 3500;

// What a screen reader hears: the name of every notification that comes into view, with the
// window it belongs to.
struct Heard {
    QString window;
    QString sentence;
    bool operator==(const Heard &) const = default;
};
QList<Heard> heard;

void listen(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface *node = event->accessibleInterface();
    if (!node || node->role() != QAccessible::Notification)
        return;
    QAccessibleInterface *window = node->parent();
    while (window && window->role() != QAccessible::Window && window->role() != QAccessible::Dialog)
        window = window->parent();
    heard.append(
        {window ? window->object()->objectName() : QString(), node->text(QAccessible::Name)});
}

QStringList sentences()
{
    QStringList all;
    for (const Heard &h : std::as_const(heard))
        all.append(h.sentence);
    return all;
}

PetWindow *petWindow(TestProgram &t)
{
    return static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
}

void press(Form *form, const char *control)
{
    QWidget *widget = form->findChild<QWidget *>(QLatin1String(control));
    if (!widget)
        qFatal("no control %s", control);
    QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace

class TestAnnouncements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt hands its events on only while a bridge to assistive tools is active, and only
        // a desktop platform has one: onbus.sh runs this test on a private accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        m_previous = QAccessible::installUpdateHandler(listen);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(m_previous); }
    void init() { heard.clear(); }

    // Every request is heard as it is posted, from the pet window, whether that window is in
    // front or hidden behind another.
    void requestsHeard_data()
    {
        QTest::addColumn<QString>("inFront");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("feed") << QString() << 70 << QStringList{feedText};
        QTest::newRow("feed behind the statistics")
            << QStringLiteral("frmPetstats") << 70 << QStringList{feedText};
        QTest::newRow("feed, then clean") << QString() << 380 << QStringList{feedText, cleanText};
        QTest::newRow("clean behind a game")
            << QStringLiteral("frmDie") << 380 << QStringList{feedText, cleanText};
    }
    void requestsHeard()
    {
        QFETCH(QString, inFront);
        QFETCH(int, ticks);
        QFETCH(QStringList, expected);
        TestProgram t(adopted);
        PetWindow *pet = petWindow(t);
        if (!inFront.isEmpty()) {
            pet->hide();
            t.windows().show(inFront);
        }
        t.clock().advance(int64_t(ticks) * tick);
        QCOMPARE(sentences(), expected);
        for (const Heard &h : std::as_const(heard))
            QCOMPARE(h.window, QStringLiteral("frmMain"));
        QCOMPARE(t.alerts().beeps, expected.size());
    }

    // A care answer is heard once the pet has said its thanks; a refusal adds nothing.
    void careAnswerHeard()
    {
        TestProgram t(adopted);
        PetWindow *pet = petWindow(t);
        t.clock().advance(70 * tick);
        qsizetype heardWhileThanking = -1;
        t.alerts().whileWaiting = [&](const QString &) { heardWhileThanking = heard.size(); };
        pet->cmdClean_Click();
        QCOMPARE(sentences(), QStringList{feedText});
        pet->cmdFeed_Click();
        QCOMPARE(heardWhileThanking, 1);
        QCOMPARE(sentences(),
                 (QStringList{feedText, QStringLiteral("Request answered: ") + feedText}));
    }

    // A won game is heard answering the request it cleared; a loss, or a second win with
    // nothing left to answer, adds nothing.
    void gameAnswerHeard()
    {
        TestProgram t(adopted + QStringList{QStringLiteral("Toy=Dice")});
        PetWindow *pet = petWindow(t);
        t.pet().setNeed(playText);
        pet->cmdPlay_Click();
        Form *game = t.windows().find(QStringLiteral("frmDie"));
        QVERIFY(game);
        press(game, "cmdStart");
        press(game, "lbl2"); // turn 1: 1 and 4 win
        QVERIFY(heard.isEmpty());
        press(game, "lbl1");
        QCOMPARE(heard, (QList<Heard>{{QStringLiteral("frmMain"),
                                       QStringLiteral("Request answered: ") + playText}}));
        press(game, "lbl4");
        QCOMPARE(heard.size(), 1);
    }

    // The blocks are heard as they appear, each with those before it, so that the last
    // sentence gives the whole order even when a screen reader cut the earlier ones short;
    // the tree keeps each block's place in the order. START again after the display adds
    // nothing.
    void blocksHeardInOrder_data()
    {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("order");
        QTest::newRow("turn 1") << QStringLiteral("1") << QStringLiteral("AECFDB");
        QTest::newRow("turn 3") << QStringLiteral("3") << QStringLiteral("CBDFEA");
        QTest::newRow("turn 6") << QStringLiteral("6") << QStringLiteral("ACFEDB");
    }
    void blocksHeardInOrder()
    {
        QFETCH(QString, turn);
        QFETCH(QString, order);
        TestProgram t(adopted + QStringList{QStringLiteral("Toy=Cube"),
                                            QStringLiteral("intCounter5=") + turn});
        petWindow(t);
        Form *game = t.windows().show(QStringLiteral("frmBlocks"));
        press(game, "cmdStart");
        QStringList expected;
        QStringList letters;
        for (const QChar letter : order) {
            t.clock().advance(500);
            letters.append(letter);
            expected.append(QStringLiteral("Blocks shown: ") + letters.join(QStringLiteral(", ")));
            QCOMPARE(sentences(), expected);
            auto *block =
                game->findChild<QLabel *>(QStringLiteral("img%1").arg(letter.unicode() - u'A' + 1));
            QCOMPARE(QAccessible::queryAccessibleInterface(block)->text(QAccessible::Name),
                     QStringLiteral("block %1, shown %2 of 6").arg(letter).arg(letters.size()));
        }
        t.clock().advance(500);
        expected.append(expected.last() + QStringLiteral(". Type your answer here!!"));
        QCOMPARE(sentences(), expected);
        for (const Heard &h : std::as_const(heard))
            QCOMPARE(h.window, QStringLiteral("frmBlocks"));

        press(game, "cmdStart");
        t.clock().advance(1000);
        QCOMPARE(sentences(), expected);
    }

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

QTEST_MAIN(TestAnnouncements)
#include "test_announcements.moc"
