// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxscript.h"
#include "notificationstandin.h"
#include "sessionstandins.h"
#include "standin.h"
#include "testprogram.h"

#include "petwindow/frmmain.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

constexpr int feedRequest = 70 * 3500;

// A property as the X server holds it, read by xprop: of a window, or of the root window.
QString xprop(const QStringList &arguments)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), arguments);
    xprop.waitForFinished();
    return QString::fromUtf8(xprop.readAllStandardOutput()).simplified();
}

QString xprop(QWidget *window, const char *property)
{
    return xprop(
        {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(property)});
}

QString netWmState(QWidget *window)
{
    return xprop(window, "_NET_WM_STATE");
}

// The window manager's stacking order, bottom first, as the windows' ids.
QStringList stacking()
{
    const QString list =
        xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    return list.mid(list.indexOf(QLatin1Char('#')) + 1)
        .remove(QLatin1Char(' '))
        .split(QLatin1Char(','));
}

QString id(QWidget *window)
{
    return QStringLiteral("0x") + QString::number(window->winId(), 16);
}

} // namespace

// The pet window under a real window manager on X11: what the window manager and the
// notification service hold, not only what the game asked for.
class TestWindowManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<NotificationStandIn> m_service;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X display with a window manager: run through underwm.sh");
        m_bus = std::make_unique<PrivateBus>(QStringLiteral("session"));
        if (!m_bus->isRunning())
            QSKIP("dbus-daemon is not installed");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
        m_service =
            std::make_unique<NotificationStandIn>(m_bus->connect(QStringLiteral("service")));
        QVERIFY(m_service->start());
    }
    void init() { m_service->calls.clear(); }

    // Covered by another window, the pet window demands attention and a notification stands
    // for a new request; answered, both are gone though the pet window never became active;
    // once the program has ended, nothing of it is left on the screen.
    void coveredRequestTakesAttention()
    {
        {
            DesktopAlerts desktop;
            TestProgram t(adoptedPet());
            t.alerts().desktop = &desktop;
            auto *pet = static_cast<FrmMain *>(t.windows().show(QStringLiteral("frmMain")));
            QTRY_VERIFY(pet->isActiveWindow());

            QWidget other;
            other.setWindowTitle(QStringLiteral("another program"));
            other.setGeometry(pet->geometry().adjusted(-20, -20, 20, 20));
            other.show();
            other.activateWindow();
            QTRY_VERIFY(other.isActiveWindow());
            QVERIFY(!netWmState(pet).contains(QStringLiteral("DEMANDS_ATTENTION")));

            t.clock().advance(feedRequest);
            QTRY_VERIFY2(
                netWmState(pet).contains(QStringLiteral("_NET_WM_STATE_DEMANDS_ATTENTION")),
                qPrintable(netWmState(pet)));
            QTRY_COMPARE(m_service->standing.size(), 1);
            qInfo("covered, with a request: %s; WM_HINTS: %s", qPrintable(netWmState(pet)),
                  qPrintable(xprop(pet, "WM_HINTS")));

            pet->cmdFeed_Click();
            QTRY_VERIFY2(!netWmState(pet).contains(QStringLiteral("DEMANDS_ATTENTION")),
                         qPrintable(netWmState(pet)));
            QTRY_VERIFY(m_service->standing.isEmpty());
            QVERIFY(other.isActiveWindow());
            qInfo("answered: %s", qPrintable(netWmState(pet)));

            t.clock().advance(310 * 3500); // the clean request, still covered
            QTRY_VERIFY(netWmState(pet).contains(QStringLiteral("DEMANDS_ATTENTION")));
            QTRY_COMPARE(m_service->standing.size(), 1);
        }
        QVERIFY(m_service->standing.isEmpty());
        qInfo("notification calls: %s", qPrintable(m_service->calls.join(QStringLiteral(", "))));
        const QString clients =
            xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
        QVERIFY2(!clients.contains(QStringLiteral("0x")), qPrintable(clients));
    }

    // "Keep Rex Above Other Windows" puts the pet window in the window manager's layer above
    // the others at once, and out of it again; a message box of the game still comes on top.
    void keepAbove()
    {
        TestProgram t(adoptedPet());
        auto *pet = static_cast<FrmMain *>(t.windows().show(QStringLiteral("frmMain")));
        QTRY_VERIFY(pet->isActiveWindow());
        auto *item = pet->findChild<QAction *>(QStringLiteral("mnuKeepAbove"));
        item->trigger();
        QTRY_VERIFY2(netWmState(pet).contains(QStringLiteral("_NET_WM_STATE_ABOVE")),
                     qPrintable(netWmState(pet)));
        qInfo("kept above: %s", qPrintable(netWmState(pet)));

        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.setGeometry(pet->geometry().adjusted(-20, -20, 20, 20));
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        QTRY_COMPARE(stacking(), QStringList({id(&other), id(pet)}));

        t.alerts().realBoxes = true;
        BoxScript boxes;
        boxes.expect(QStringLiteral("Im not hungry, thanks anyway."), [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTRY_COMPARE(stacking(), QStringList({id(&other), id(pet), id(box)}));
        });
        pet->cmdFeed_Click();
        QVERIFY(boxes.done());

        item->trigger();
        QTRY_VERIFY2(!netWmState(pet).contains(QStringLiteral("_NET_WM_STATE_ABOVE")),
                     qPrintable(netWmState(pet)));
    }
};

QTEST_MAIN(TestWindowManager)
#include "test_windowmanager.moc"
