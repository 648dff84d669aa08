// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxscript.h"
#include "desktop/desktopalerts.h"
#include "standindesktop.h"
#include "testprogram.h"

#include "petwindow/petwindow.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

// A cardinal property, such as a window's workspace or the current one, as xprop reads it.
int cardinal(const QStringList &arguments)
{
    const QString line = xprop(arguments);
    bool read = false;
    const int value = line.section(QLatin1Char('='), 1).trimmed().toInt(&read);
    return read ? value : -1;
}
int currentWorkspace()
{
    return cardinal({QStringLiteral("-root"), QStringLiteral("_NET_CURRENT_DESKTOP")});
}
int workspaceOf(QWidget *window)
{
    return cardinal({QStringLiteral("-id"), QString::number(window->winId()),
                     QStringLiteral("_NET_WM_DESKTOP")});
}

// What the player does through the desktop's pager: a request to the window manager.
void askWindowManager(const char *type, std::initializer_list<uint32_t> data)
{
    xcb_connection_t *connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(type)), type);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection, cookie, nullptr);
    QVERIFY(atom);
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.type = atom->atom;
    std::free(atom);
    std::copy(data.begin(), data.end(), message.data.data32);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    message.window = root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace

// The pet window under a real window manager on X11: what the window manager and the
// notification service hold, not only what the game asked for.
class TestWindowManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInDesktop> m_desktop;

    NotificationStandIn &service() { return *m_desktop->notifications; }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X display with a window manager: run through underwm.sh");
        m_desktop =
            StandInDesktop::start(StandInDesktop::ProgramsBus | StandInDesktop::Notifications);
    }
    void init() { service().calls.clear(); }

    // Covered by another window, the pet window demands attention and a notification stands
    // for a new request; answered, both are gone though the pet window never became active;
    // once the program has ended, nothing of it is left on the screen.
    void coveredRequestTakesAttention()
    {
        {
            DesktopAlerts desktop;
            TestProgram t(adoptedPet());
            t.alerts().desktop = &desktop;
            auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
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
            QTRY_COMPARE(service().standing.size(), 1);
            qInfo("covered, with a request: %s; WM_HINTS: %s", qPrintable(netWmState(pet)),
                  qPrintable(xprop(pet, "WM_HINTS")));

            pet->cmdFeed_Click();
            QTRY_VERIFY2(!netWmState(pet).contains(QStringLiteral("DEMANDS_ATTENTION")),
                         qPrintable(netWmState(pet)));
            QTRY_VERIFY(service().standing.isEmpty());
            QVERIFY(other.isActiveWindow());
            qInfo("answered: %s", qPrintable(netWmState(pet)));

            t.clock().advance(310 * 3500); // the clean request, still covered
            QTRY_VERIFY(netWmState(pet).contains(QStringLiteral("DEMANDS_ATTENTION")));
            QTRY_COMPARE(service().standing.size(), 1);
        }
        QVERIFY(service().standing.isEmpty());
        qInfo("notification calls: %s", qPrintable(service().calls.join(QStringLiteral(", "))));
        const QString clients =
            xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
        QVERIFY2(!clients.contains(QStringLiteral("0x")), qPrintable(clients));
    }

    // Clicked, the request's notification brings the pet window over from the workspace the
    // player left, shown, minimised or hidden: on the workspace the player looks at, shown and
    // active. Openbox refuses a program's own activation of a window on another workspace.
    void notificationClickFromAnotherWorkspace_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("shown") << QStringLiteral("shown");
        QTest::newRow("minimised") << QStringLiteral("minimised");
        QTest::newRow("hidden") << QStringLiteral("hidden");
    }
    void notificationClickFromAnotherWorkspace()
    {
        QFETCH(QString, left);
        askWindowManager("_NET_NUMBER_OF_DESKTOPS", {2});
        askWindowManager("_NET_CURRENT_DESKTOP", {0, XCB_CURRENT_TIME});
        QTRY_COMPARE(currentWorkspace(), 0);
        DesktopAlerts desktop;
        TestProgram t(adoptedPet());
        t.alerts().desktop = &desktop;
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        QTRY_VERIFY(pet->isActiveWindow());
        QTRY_COMPARE(workspaceOf(pet), 0);
        if (left == QStringLiteral("minimised")) {
            pet->showMinimized();
            QTRY_VERIFY(netWmState(pet).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));
        } else if (left == QStringLiteral("hidden")) {
            pet->hide();
            QTRY_VERIFY(!xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")})
                             .contains(id(pet)));
        }

        // The player works in another program on another workspace.
        askWindowManager("_NET_CURRENT_DESKTOP", {1, XCB_CURRENT_TIME});
        QTRY_COMPARE(currentWorkspace(), 1);
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        QTRY_COMPARE(workspaceOf(&other), 1);
        t.clock().advance(feedRequest);
        QTRY_COMPARE(service().standing.size(), 1);

        service().click(service().standing.firstKey());
        QTRY_COMPARE(workspaceOf(pet), 1);
        QTRY_VERIFY(pet->isActiveWindow());
        QCOMPARE(currentWorkspace(), 1);
        QVERIFY(!pet->isMinimized() && pet->isVisible() && !other.isActiveWindow());
        QVERIFY2(!netWmState(pet).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")),
                 qPrintable(netWmState(pet)));
        const QString active =
            xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
        QVERIFY2(active.endsWith(id(pet)), qPrintable(active));
        qInfo("brought over: workspace %d of %d, %s", workspaceOf(pet),
              cardinal({QStringLiteral("-root"), QStringLiteral("_NET_NUMBER_OF_DESKTOPS")}),
              qPrintable(netWmState(pet)));
        askWindowManager("_NET_CURRENT_DESKTOP", {0, XCB_CURRENT_TIME});
    }

    // "Keep Rex Above Other Windows" puts the pet window in the window manager's layer above
    // the others at once, and out of it again; a message box of the game still comes on top.
    void keepAbove()
    {
        TestProgram t(adoptedPet());
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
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
