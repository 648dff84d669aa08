// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopalerts.h"
#include "standindesktop.h"
#include "testprogram.h"

#include "petwindow/petwindow.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

constexpr int tick = 3500;
constexpr int feedRequest = 70 * tick;
constexpr int cleanRequest = 380 * tick;

// On the offscreen platform nothing activates a window but the program itself.
bool activate(QWidget *window)
{
    window->activateWindow();
    QCoreApplication::processEvents();
    return window->isActiveWindow();
}

QStringList names(const QList<QPointer<QWidget>> &windows)
{
    QStringList names;
    for (const QPointer<QWidget> &window : windows)
        names.append(window ? window->objectName() : QStringLiteral("(gone)"));
    return names;
}

} // namespace

class TestRequestNotifications : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInDesktop> m_desktop;
    // Another program's window, in front of the pet window and active.
    std::unique_ptr<QWidget> m_other;

    NotificationStandIn &service() { return *m_desktop->notifications; }
    bool cover()
    {
        m_other = std::make_unique<QWidget>();
        m_other->setObjectName(QStringLiteral("another program"));
        m_other->show();
        return activate(m_other.get());
    }

private slots:
    void initTestCase()
    {
        // The program's own notifications, sent as on the desktop, reach the stand-in.
        m_desktop = StandInDesktop::start(StandInDesktop::ProgramsBus);
    }
    void init() { QVERIFY(m_desktop->startNotifications()); }
    void cleanup()
    {
        m_other.reset();
        m_desktop->stopNotifications();
    }

    // A request the player sees beeps and nothing more. One posted while the pet window is not
    // the active window also notifies, and asks the window manager for attention on the
    // program's window in front, unless that one is active.
    void toldWhenUnseen_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("notified");
        QTest::addColumn<QStringList>("attention");
        QTest::newRow("shown and active") << QStringLiteral("shown") << false << QStringList();
        QTest::newRow("covered") << QStringLiteral("covered") << true
                                 << QStringList{QStringLiteral("frmMain")};
        QTest::newRow("minimised")
            << QStringLiteral("minimised") << true << QStringList{QStringLiteral("frmMain")};
        QTest::newRow("behind the active help window")
            << QStringLiteral("help") << true << QStringList();
        QTest::newRow("behind the help window, covered")
            << QStringLiteral("help covered") << true << QStringList{QStringLiteral("frmHelp")};
    }
    void toldWhenUnseen()
    {
        QFETCH(QString, state);
        QFETCH(bool, notified);
        QFETCH(QStringList, attention);
        DesktopAlerts desktop;
        TestProgram t(adoptedPet());
        t.alerts().desktop = &desktop;
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        QVERIFY(activate(pet));
        if (state == QStringLiteral("covered")) {
            QVERIFY(cover());
        } else if (state == QStringLiteral("minimised")) {
            pet->showMinimized();
        } else if (state.startsWith(QStringLiteral("help"))) {
            static_cast<PetWindow *>(pet)->openInstructions();
            QVERIFY(activate(t.windows().find(QStringLiteral("frmHelp"))));
            if (state.endsWith(QStringLiteral("covered")))
                QVERIFY(cover());
        }

        t.clock().advance(feedRequest);
        QCOMPARE(t.alerts().beeps, 1);
        QCOMPARE(names(t.alerts().attention), attention);
        if (!notified) {
            QVERIFY(t.alerts().notifications.isEmpty());
            return;
        }
        QTRY_COMPARE(service().standing.size(), 1);
        QCOMPARE(service().standing.first().summary, feedText);
        QCOMPARE(service().standing.first().body, QStringLiteral("Rex"));
    }

    // Near its death the pet's notification warns and asks to stay until it is answered; before
    // that it names the pet and leaves its time to the desktop.
    void nearDeathTheNotificationWarns_data()
    {
        QTest::addColumn<QString>("neglect");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("critical");
        QTest::newRow("at the danger mark")
            << QStringLiteral("160") << QStringLiteral("Rex") << false;
        QTest::newRow("past it")
            << QStringLiteral("161")
            << QStringLiteral("Rex is close to dying of neglect! Answer its requests in time to "
                              "save it.")
            << true;
    }
    void nearDeathTheNotificationWarns()
    {
        QFETCH(QString, neglect);
        QFETCH(QString, body);
        QFETCH(bool, critical);
        DesktopAlerts desktop;
        TestProgram t(adoptedPet({QStringLiteral("intCounter2=") + neglect}));
        t.alerts().desktop = &desktop;
        t.windows().show(QStringLiteral("frmMain"));
        QVERIFY(cover());
        t.clock().advance(feedRequest);
        QTRY_COMPARE(service().standing.size(), 1);
        QCOMPARE(service().standing.first().summary, feedText);
        QCOMPARE(service().standing.first().body, body);
        QCOMPARE(service().standing.first().hints.contains(QStringLiteral("urgency")), critical);
        QCOMPARE(service().standing.first().expireTimeout, critical ? 0 : -1);
    }

    // The moment the score passes the danger mark a critical notification says so, in the
    // place of the request's, also where the request itself was seen; its click brings the
    // pet as a request's does.
    void warnsAsTheMarkIsPassed_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("calls");
        const QString notify = QStringLiteral("Notify 0 ") + feedText;
        QTest::newRow("covered") << QStringLiteral("covered")
                                 << QStringList{notify, QStringLiteral("Notify 1 ") + feedText};
        QTest::newRow("in sight") << QStringLiteral("shown") << QStringList{notify};
        QTest::newRow("minimised") << QStringLiteral("minimised")
                                   << QStringList{notify, QStringLiteral("Notify 1 ") + feedText};
    }
    void warnsAsTheMarkIsPassed()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, calls);
        DesktopAlerts desktop;
        // Two short of the mark: the feed request's penalty of 3 passes it.
        TestProgram t(adoptedPet({QStringLiteral("intCounter2=158")}));
        t.alerts().desktop = &desktop;
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        QVERIFY(activate(pet));
        if (state == QStringLiteral("covered"))
            QVERIFY(cover());
        else if (state == QStringLiteral("minimised"))
            pet->showMinimized();
        t.clock().advance(feedRequest);
        QVERIFY(!t.pet().isInDanger());

        t.clock().advance(17000);
        QVERIFY(t.pet().isInDanger());
        QCOMPARE(t.pet().need(), feedText);
        QTRY_COMPARE(service().calls, calls);
        QCOMPARE(service().standing.size(), 1);
        const NotificationStandIn::Shown shown = service().standing.first();
        QCOMPARE(shown.summary, feedText);
        QCOMPARE(shown.body, QStringLiteral("Rex is close to dying of neglect! Answer its "
                                            "requests in time to save it."));
        QCOMPARE(shown.hints.value(QStringLiteral("urgency")).toInt(), 2);
        QCOMPARE(shown.expireTimeout, 0);

        if (state == QStringLiteral("minimised")) {
            service().click(service().standing.firstKey());
            QTRY_VERIFY(!pet->isMinimized() && pet->isVisible());
        }
    }

    // At the pet's death its notification is off the screen before the death message shows.
    void withdrawnBeforeTheDeathMessage()
    {
        DesktopAlerts desktop;
        TestProgram t(adoptedPet({QStringLiteral("intCounter2=376")}));
        t.alerts().desktop = &desktop;
        t.windows().show(QStringLiteral("frmMain"));
        QVERIFY(cover());
        t.clock().advance(feedRequest);
        QTRY_COMPARE(service().standing.size(), 1);

        bool standsUnderTheMessage = true;
        t.alerts().whileWaiting = [&](const QString &) {
            // The message box's own event loop carries the call to the desktop meanwhile.
            standsUnderTheMessage =
                !QTest::qWaitFor([&] { return service().standing.isEmpty(); }, 1000);
        };
        t.record().save(QStringLiteral("intCounter2"), QStringLiteral("380"));
        t.clock().advance(17000);
        QCOMPARE(t.alerts().messages,
                 QStringList{QStringLiteral("Your pet has died, you have neglected it to much. "
                                            "You must now start again!")});
        QVERIFY(!standsUnderTheMessage);
    }

    // The notification and the attention stand only as long as what they tell: the answer,
    // a later request (in the old one's place, or withdrawn when the player sees it), the
    // pet's death, the pet window's close and the program's end take them away.
    void goneWhenNoLongerTrue_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("calls");
        const QString notify = QStringLiteral("Notify 0 ") + feedText;
        const QString close = QStringLiteral("CloseNotification 1");
        QTest::newRow("answered") << QStringLiteral("answer") << QStringList{notify, close};
        QTest::newRow("a game won") << QStringLiteral("game") << QStringList{notify, close};
        QTest::newRow("replaced") << QStringLiteral("replace")
                                  << QStringList{notify, QStringLiteral("Notify 1 ") + cleanText};
        QTest::newRow("replaced in sight")
            << QStringLiteral("replace in sight") << QStringList{notify, close};
        QTest::newRow("death") << QStringLiteral("death") << QStringList{notify, close};
        QTest::newRow("pet window closed") << QStringLiteral("close") << QStringList{notify, close};
        QTest::newRow("program ended") << QStringLiteral("exit") << QStringList{notify, close};
    }
    void goneWhenNoLongerTrue()
    {
        QFETCH(QString, end);
        QFETCH(QStringList, calls);
        auto desktop = std::make_unique<DesktopAlerts>();
        auto t = std::make_unique<TestProgram>(adoptedPet({QStringLiteral("intCounter2=376")}));
        t->alerts().desktop = desktop.get();
        auto *pet = static_cast<PetWindow *>(t->windows().show(QStringLiteral("frmMain")));
        QVERIFY(cover());
        t->clock().advance(feedRequest);
        QTRY_COMPARE(service().standing.size(), 1);
        QCOMPARE(names(t->alerts().attention), QStringList{QStringLiteral("frmMain")});

        if (end == QStringLiteral("answer")) {
            pet->cmdFeed_Click();
            QCOMPARE(t->alerts().messages.size(), 1); // the thanks
        } else if (end == QStringLiteral("game")) {
            t->pet().winGame();
        } else if (end == QStringLiteral("replace")) {
            // The feed timer's penalty: 379, one short of death.
            t->clock().advance(cleanRequest - feedRequest);
            QCOMPARE(t->pet().need(), cleanText);
            QCOMPARE(names(t->alerts().attention), QStringList{QStringLiteral("frmMain")});
        } else if (end == QStringLiteral("replace in sight")) {
            QVERIFY(activate(pet));
            t->clock().advance(cleanRequest - feedRequest);
            QCOMPARE(t->pet().need(), cleanText);
        } else if (end == QStringLiteral("death")) {
            t->record().save(QStringLiteral("intCounter2"), QStringLiteral("380"));
            t->clock().advance(17000);
            t->settle();
            QVERIFY(!t->pet().isAlive());
            QVERIFY(t->ended());
        } else if (end == QStringLiteral("close")) {
            pet->close();
            t->settle();
            QVERIFY(t->ended());
        } else {
            // The program ends with the request standing: its alerts go last.
            t.reset();
            desktop.reset();
            QVERIFY(service().standing.isEmpty());
        }
        QTRY_COMPARE(service().calls, calls);
        QCOMPARE(service().standing.size(), end == QStringLiteral("replace") ? 1 : 0);
        QCOMPARE(t ? names(t->alerts().attention) : QStringList(),
                 end == QStringLiteral("replace") ? QStringList{QStringLiteral("frmMain")}
                                                  : QStringList());
    }

    // Activating the pet window ends its request for attention; the notification stays
    // while the request does.
    void activationEndsAttention()
    {
        DesktopAlerts desktop;
        TestProgram t(adoptedPet());
        t.alerts().desktop = &desktop;
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        QVERIFY(cover());
        t.clock().advance(feedRequest);
        QCOMPARE(names(t.alerts().attention), QStringList{QStringLiteral("frmMain")});
        QVERIFY(activate(pet));
        QVERIFY(t.alerts().attention.isEmpty());
        QVERIFY(t.alerts().notificationStands);
        QTRY_COMPARE(service().standing.size(), 1);
    }

    // Clicking the notification brings the pet forward only when no other window is open.
    void clickBringsPetForward()
    {
        DesktopAlerts desktop;
        TestProgram t(adoptedPet());
        t.alerts().desktop = &desktop;
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        pet->showMinimized();
        t.clock().advance(feedRequest);
        QTRY_COMPARE(service().standing.keys(), QList<uint>{1});
        service().click(1);
        QTRY_VERIFY(!pet->isMinimized());
        QVERIFY(pet->isVisible());

        pet->openInstructions();
        t.clock().advance(cleanRequest - feedRequest); // the clean request, while help is open
        QCOMPARE(t.alerts().notifications.size(), 2);
        t.alerts().notifications[1].activate();
        QVERIFY(!pet->isVisible());
        QVERIFY(t.windows().find(QStringLiteral("frmHelp"))->isVisible());
    }
};

QTEST_MAIN(TestRequestNotifications)
#include "test_requestnotifications.moc"
