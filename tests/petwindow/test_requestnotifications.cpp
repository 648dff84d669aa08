// SPDX-License-Identifier: GPL-3.0-or-later
#include "standin.h"
#include "testprogram.h"

#include "petwindow/frmmain.h"

#include <QTest>

class TestRequestNotifications : public QObject
{
    Q_OBJECT

    static constexpr int firstRequest = 70 * 3500; // the feed request

private slots:
    // A request the player can see beeps; a hidden or minimised pet window also notifies.
    void notifiesOnlyWhenUnseen_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("notifications");
        QTest::newRow("shown") << QStringLiteral("shown") << 0;
        QTest::newRow("hidden behind a side window") << QStringLiteral("hidden") << 1;
        QTest::newRow("minimised") << QStringLiteral("minimised") << 1;
    }
    void notifiesOnlyWhenUnseen()
    {
        QFETCH(QString, state);
        QFETCH(int, notifications);
        TestProgram t(adoptedPet({}));
        auto *pet = static_cast<FrmMain *>(t.windows().show(QStringLiteral("frmMain")));
        if (state == QStringLiteral("hidden"))
            pet->hide();
        else if (state == QStringLiteral("minimised"))
            pet->showMinimized();

        t.clock().advance(firstRequest);
        QCOMPARE(t.alerts().beeps, 1);
        QCOMPARE(t.alerts().notifications.size(), notifications);
        if (notifications) {
            QCOMPARE(t.alerts().notifications[0].summary, QStringLiteral("I'm very hungry!!!"));
            QCOMPARE(t.alerts().notifications[0].body, QStringLiteral("Rex"));
        }
    }

    // Clicking the notification brings the pet forward only when no other window is open.
    void clickBringsPetForward()
    {
        TestProgram t(adoptedPet({}));
        auto *pet = static_cast<FrmMain *>(t.windows().show(QStringLiteral("frmMain")));
        pet->showMinimized();
        t.clock().advance(firstRequest);
        QCOMPARE(t.alerts().notifications.size(), 1);
        t.alerts().notifications[0].activate();
        QVERIFY(pet->isVisible());
        QVERIFY(!pet->isMinimized());

        pet->hide();
        t.windows().show(QStringLiteral("frmHelp"));
        t.clock().advance(310 * 3500); // the clean request, while the help window is open
        QCOMPARE(t.alerts().notifications.size(), 2);
        t.alerts().notifications[1].activate();
        QVERIFY(!pet->isVisible());
        QVERIFY(t.windows().find(QStringLiteral("frmHelp"))->isVisible());
    }
};

QTEST_MAIN(TestRequestNotifications)
#include "test_requestnotifications.moc"
