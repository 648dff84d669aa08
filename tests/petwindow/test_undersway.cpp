// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopalerts.h"
#include "standindesktop.h"
#include "testprogram.h"

#include "petwindow/petwindow.h"
#include "record/playerchoices.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>

namespace {

constexpr int feedRequest = 70 * 3500;

const QString keepAboveText = QStringLiteral("Keep Rex Above Other Windows");

// What sway answers to swaymsg, as JSON; an empty document where it does not answer.
QJsonDocument swaymsg(const QStringList &arguments)
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), arguments);
    if (!swaymsg.waitForFinished(5000)) {
        swaymsg.kill();
        swaymsg.waitForFinished();
        return {};
    }
    return QJsonDocument::fromJson(swaymsg.readAllStandardOutput());
}

bool swayCommand(const QString &command)
{
    const QJsonArray results = swaymsg({command}).array();
    return !results.isEmpty() &&
           results.first().toObject().value(QStringLiteral("success")).toBool();
}

// A window as sway keeps it: the node of this program's window of that title, with the name
// of the workspace it is on.
struct SwayWindow {
    QJsonObject node;
    QString workspace;

    bool focused() const { return node.value(QStringLiteral("focused")).toBool(); }
    bool urgent() const { return node.value(QStringLiteral("urgent")).toBool(); }
    QString describe() const
    {
        return QStringLiteral("on workspace %1, %2, %3")
            .arg(workspace, focused() ? QStringLiteral("focused") : QStringLiteral("not focused"),
                 urgent() ? QStringLiteral("urgent") : QStringLiteral("not urgent"));
    }
};

std::optional<SwayWindow> findIn(const QJsonObject &node, const QString &title,
                                 const QString &workspace)
{
    const QString type = node.value(QStringLiteral("type")).toString();
    const QString here = type == QStringLiteral("workspace")
                             ? node.value(QStringLiteral("name")).toString()
                             : workspace;
    if (node.value(QStringLiteral("name")).toString() == title &&
        node.value(QStringLiteral("pid")).toInteger() == QCoreApplication::applicationPid())
        return SwayWindow{node, here};
    for (const char *key : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1StringView(key)).toArray()) {
            if (auto found = findIn(child.toObject(), title, here))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<SwayWindow> swayWindow(const QWidget *window)
{
    return findIn(swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")}).object(),
                  window->windowTitle(), QString());
}

QString focusedWorkspace()
{
    for (const QJsonValue workspace :
         swaymsg({QStringLiteral("-t"), QStringLiteral("get_workspaces")}).array()) {
        if (workspace.toObject().value(QStringLiteral("focused")).toBool())
            return workspace.toObject().value(QStringLiteral("name")).toString();
    }
    return {};
}

QString workspaceOf(const QWidget *window)
{
    const std::optional<SwayWindow> found = swayWindow(window);
    return found ? found->workspace : QString();
}

QString describe(const QWidget *window)
{
    const std::optional<SwayWindow> found = swayWindow(window);
    return found ? found->describe() : QStringLiteral("not in sway's tree");
}

// An activation token the compositor gives a client of its own, as a desktop's notification
// service holds one for the click on its notification.
QString tokenFromCompositor()
{
    QProcess helper;
    helper.start(QStringLiteral(MOXIKIN_ACTIVATION_TOKEN_HELPER), QStringList());
    if (!helper.waitForFinished(5000)) {
        helper.kill();
        helper.waitForFinished();
        return {};
    }
    return QString::fromUtf8(helper.readAllStandardOutput()).trimmed();
}

} // namespace

// The game natively on Wayland, in a real compositor (sway, headless), read through sway's own
// window tree: what a desktop refuses is not shown as chosen, and the clicks that should bring
// the pet window to the player reach the compositor as activations it grants as its policy has
// it (sway's default marks the window urgent; `focus_on_window_activation focus` takes the
// player to it).
class TestUnderSway : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInDesktop> m_desktop;

    NotificationStandIn &service() { return *m_desktop->notifications; }
    PanelStandIn &panel() { return *m_desktop->panel; }
    PanelItemView *shownItem() { return panel().shownItem(); }

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
            QSKIP("needs a Wayland compositor: run through undersway.sh");
        QVERIFY2(!swaymsg({QStringLiteral("-t"), QStringLiteral("get_version")}).isNull(),
                 "sway does not answer on SWAYSOCK");
        m_desktop = StandInDesktop::start(StandInDesktop::ProgramsBus |
                                          StandInDesktop::Notifications | StandInDesktop::Panel);
    }
    void init()
    {
        service().calls.clear();
        QVERIFY(swayCommand(QStringLiteral("workspace 1")));
    }

    // Wayland gives a program no way to keep its window above the others: checking the item
    // explains where the player can, and the item, in the File menu and the panel's menu
    // alike (one action), is not shown checked nor the choice kept.
    void refusedKeepAboveIsNotChecked()
    {
        TestProgram t(adoptedPet());
        QVERIFY(t.program().choices().set(Choices::showInPanel, true));
        t.windows().show(QStringLiteral("frmMain"));
        QTRY_VERIFY(shownItem());
        PanelItemView *view = shownItem();
        const PanelMenuEntry *item = PanelItemView::entry(view->menu, keepAboveText);
        QVERIFY(item && item->checkable && !item->checked);

        QVERIFY(view->click(keepAboveText));
        QTRY_COMPARE(t.alerts().messages.size(), 1);
        QVERIFY2(t.alerts().messages.first().startsWith(
                     QStringLiteral("Your desktop does not let Moxikin 2 keep its window on top.")),
                 qPrintable(t.alerts().messages.first()));
        // The panel opens the menu again, which reads the choices afresh; then a change it
        // reads, so that its reading follows both.
        view->aboutToShow();
        QVERIFY(view->click(QStringLiteral("Sleep While I'm Away")));
        QTRY_VERIFY(
            PanelItemView::entry(view->menu, QStringLiteral("Sleep While I'm Away"))->checked);
        QVERIFY(!PanelItemView::entry(view->menu, keepAboveText)->checked);
        const QByteArray kept = fileContents(t.program().choices().filePath());
        QVERIFY2(!kept.contains("KeepAbove=true"), kept.constData());
        QVERIFY2(kept.contains("SleepWhileAway=true"), kept.constData());
    }

    // The pet window on a workspace the player has left: the panel's "Bring Rex Forward", a
    // click on the item with the desktop's token for it (as Plasma sends one), and a click on
    // the request's notification with or without the desktop's token for it (dunst sends
    // none), reach sway as an activation: under sway's default policy the window is
    // marked urgent; where activations may focus, the player is taken to it.
    void bringsThePetWindowToThePlayer_data()
    {
        QTest::addColumn<QString>("click");
        QTest::addColumn<bool>("focusPolicy");
        for (const bool focus : {false, true}) {
            const char *policy = focus ? "focus" : "urgent";
            QTest::addRow("panel menu, %s", policy) << QStringLiteral("panel menu") << focus;
            QTest::addRow("panel click with a token, %s", policy)
                << QStringLiteral("panel click with token") << focus;
            QTest::addRow("notification without token, %s", policy)
                << QStringLiteral("notification") << focus;
            QTest::addRow("notification with token, %s", policy)
                << QStringLiteral("notification with token") << focus;
        }
    }
    void bringsThePetWindowToThePlayer()
    {
        QFETCH(QString, click);
        QFETCH(bool, focusPolicy);
        QVERIFY(swayCommand(QStringLiteral("focus_on_window_activation ") +
                            (focusPolicy ? QStringLiteral("focus") : QStringLiteral("urgent"))));
        DesktopAlerts desktop;
        TestProgram t(adoptedPet());
        t.alerts().desktop = &desktop;
        QVERIFY(t.program().choices().set(Choices::showInPanel, true));
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        QTRY_COMPARE(workspaceOf(pet), QStringLiteral("1"));
        QTRY_VERIFY(shownItem());

        // The player works in another program on another workspace.
        QVERIFY(swayCommand(QStringLiteral("workspace 2")));
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.resize(300, 200);
        other.show();
        QTRY_COMPARE(workspaceOf(&other), QStringLiteral("2"));
        QTRY_VERIFY(swayWindow(&other)->focused());
        QVERIFY2(!swayWindow(pet)->urgent(), qPrintable(describe(pet)));

        if (click == QStringLiteral("panel menu")) {
            QVERIFY(shownItem()->click(QStringLiteral("Bring Rex Forward")));
        } else if (click == QStringLiteral("panel click with token")) {
            // As KDE Plasma clicks an item: the desktop's token first, then Activate.
            const QString token = tokenFromCompositor();
            QVERIFY(!token.isEmpty());
            QDBusMessage provide = QDBusMessage::createMethodCall(
                shownItem()->service(), QStringLiteral("/StatusNotifierItem"),
                QStringLiteral("org.kde.StatusNotifierItem"),
                QStringLiteral("ProvideXdgActivationToken"));
            provide.setArguments({token});
            const QDBusMessage reply = m_desktop->session.connect(QStringLiteral("plasma"))
                                           .call(provide, QDBus::BlockWithGui);
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
            shownItem()->activate();
        } else {
            t.clock().advance(feedRequest);
            QTRY_COMPARE(service().standing.size(), 1);
            qInfo("a request stands: the pet window %s", qPrintable(describe(pet)));
            const uint id = service().standing.firstKey();
            if (click == QStringLiteral("notification with token")) {
                const QString token = tokenFromCompositor();
                QVERIFY(!token.isEmpty());
                QDBusMessage signal = QDBusMessage::createSignal(NotificationStandIn::path,
                                                                 NotificationStandIn::service,
                                                                 QStringLiteral("ActivationToken"));
                signal.setArguments({id, token});
                QVERIFY(m_desktop->notificationsBus().send(signal));
            }
            service().click(id);
        }
        if (focusPolicy) {
            QTRY_VERIFY2(swayWindow(pet)->focused(), qPrintable(describe(pet)));
            QCOMPARE(focusedWorkspace(), QStringLiteral("1"));
        } else {
            QTRY_VERIFY2(swayWindow(pet)->urgent(), qPrintable(describe(pet)));
            QCOMPARE(focusedWorkspace(), QStringLiteral("2"));
            QVERIFY(swayWindow(&other)->focused());
        }
        qInfo("%s: the pet window %s; the player on workspace %s", qPrintable(click),
              qPrintable(describe(pet)), qPrintable(focusedWorkspace()));
    }
};

QTEST_MAIN(TestUnderSway)
#include "test_undersway.moc"
