// SPDX-License-Identifier: GPL-3.0-or-later
#include "standindesktop.h"

#include "desktop/panelitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// A 64 by 64 icon of one colour, so whichever pixel a host reads back, at whichever size, must
// hold that colour.
QIcon filled(const QColor &colour)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Separators read as "--", so a single list comparison checks their position along with the
// labels.
QStringList labels(const QList<PanelMenuEntry> &entries)
{
    QStringList read;
    for (const PanelMenuEntry &entry : entries)
        read.append(entry.separator ? QStringLiteral("--") : entry.label);
    return read;
}

} // namespace

class TestPanelItem : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInDesktop> m_desktop;
    // Owns the actions the raw pointers below refer to. Items get it as a raw pointer too, so it
    // must outlive them; they are locals of the tests and are gone before cleanup() runs.
    std::unique_ptr<QMenu> m_menu;
    QAction *m_feed = nullptr;
    QAction *m_sleep = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_hidden = nullptr;
    // Not reset between tests, so no two items of the whole run ask for a connection under the
    // same name.
    int m_game = 0;

    // Needs a desktop from init(); the tests call startPanel() before they first come here.
    PanelStandIn &panel() { return *m_desktop->panel; }
    // A connection of its own for each item, as a separate program would have.
    std::unique_ptr<PanelItem> makeItem()
    {
        // Copied into the callback, because the item may ask for connections after makeItem() has
        // returned and later items have raised m_game. The third item asking for "x" gets
        // "game3-x" whenever it asks.
        const int game = ++m_game;
        auto item = std::make_unique<PanelItem>(
            QStringLiteral("moxikin2"), m_menu.get(), [this, game](const QString &connection) {
                return m_desktop->session.connect(
                    QStringLiteral("game%1-%2").arg(game).arg(connection));
            });
        // The item is returned still hidden, so that a test can attach spies or set icons before
        // the panel first sees it.
        item->setTitle(QStringLiteral("Moxikin 2"));
        return item;
    }
    // An item the panel shows, and the host's reading of it.
    std::pair<std::unique_ptr<PanelItem>, PanelItemView *> shownItem()
    {
        auto item = makeItem();
        item->setVisible(true);
        // An id that is not empty is the sign that the host has read the item's properties, not
        // merely noticed the item. QVERIFY cannot be used in a function that returns a value, so a
        // timeout gives two null pointers and the callers check view.
        if (!QTest::qWaitFor([&] { return panel().item(0) && !panel().item(0)->id().isEmpty(); }))
            return {nullptr, nullptr};
        // The pair owns the item but not the view. A test must keep item in scope while it reads
        // view, even if it never touches item again, because the panel drops an item that ends.
        return {std::move(item), panel().item(0)};
    }

private slots:
    void init()
    {
        m_desktop = StandInDesktop::start(0);
        // Leaves m_menu empty as well; cleanup() copes, since resetting an empty unique_ptr does
        // nothing.
        if (!m_desktop)
            return;
        m_menu = std::make_unique<QMenu>();
        // The order matters: menuLayout() expects Feed, Sleep, the separator, Hidden and Exit at
        // positions 0 to 4, and clicksFromThePanel() relies on Sleep starting out checked and Exit
        // disabled.
        m_feed = m_menu->addAction(QStringLiteral("&Feed"));
        m_sleep = m_menu->addAction(QStringLiteral("&Sleep While I'm Away"));
        m_sleep->setCheckable(true);
        m_sleep->setChecked(true);
        m_menu->addSeparator();
        m_hidden = m_menu->addAction(QStringLiteral("Hidden"));
        m_hidden->setVisible(false);
        m_exit = m_menu->addAction(QStringLiteral("E&xit"));
        m_exit->setEnabled(false);
    }
    void cleanup()
    {
        m_desktop.reset();
        // From here the raw action pointers dangle until the next init() fills them again.
        m_menu.reset();
    }

    // Shown, the item is listed under a name of its own, one per item of the process: the
    // unique name of a connection that serves the item and owns no other name, so that a host
    // follows the item without watching a name of ours. Hidden or ended, its connection goes
    // and the watcher drops it.
    void listedWhileShown_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("hidden") << false;
        QTest::newRow("ended") << true;
    }
    void listedWhileShown()
    {
        QFETCH(bool, destroy);
        QVERIFY(m_desktop->startPanel());
        auto first = makeItem();
        auto second = makeItem();
        // Attached before the item is shown, so the count below includes the very first change.
        QSignalSpy shown(first.get(), &PanelItem::shownChanged);
        QCOMPARE(first->shown(), PanelItem::Shown::Nowhere);
        first->setVisible(true);
        QVERIFY(first->isVisible());
        QTRY_COMPARE(panel().items().size(), 1);
        // Read while only the first item is shown, so this name is surely the first's; the second
        // is shown only afterwards.
        const QString firstName = panel().items().constFirst();
        second->setVisible(true);
        QTRY_COMPARE(panel().items().size(), 2);
        QDBusConnection observer = m_desktop->session.connect(QStringLiteral("observer"));
        // Taken while both items are listed, so a well-known name claimed by either would be in
        // it.
        const QStringList onTheBus = observer.interface()->registeredServiceNames().value();
        for (const QString &name : panel().items()) {
            // The bus gives each connection a unique name that starts with a colon, such as
            // ":1.42"; the process id then shows that the connection is one of ours and not the
            // panel's.
            QVERIFY2(name.startsWith(QLatin1Char(':')), qPrintable(name));
            const QString pid = QString::number(QCoreApplication::applicationPid());
            QCOMPARE(observer.interface()->servicePid(name).value(), pid.toUInt());
        }
        // The prefix ends in "Item", so a watcher's own name, org.kde.StatusNotifierWatcher, does
        // not trip the check.
        for (const QString &name : onTheBus)
            QVERIFY2(!name.startsWith(QStringLiteral("org.kde.StatusNotifierItem")),
                     qPrintable(name));
        QTRY_COMPARE(first->shown(), PanelItem::Shown::StatusNotifierItem);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).value<PanelItem::Shown>(), PanelItem::Shown::StatusNotifierItem);

        const QString secondName = panel().items().constLast();
        QVERIFY(secondName != firstName);
        if (destroy) {
            first.reset();
        } else {
            first->setVisible(false);
            // Compared without waiting: hiding must change shown() and emit the signal within the
            // call itself, while the watcher's list catches up only through the event loop.
            QCOMPARE(first->shown(), PanelItem::Shown::Nowhere);
            QCOMPARE(shown.size(), 2);
        }
        // Comparing the whole list also proves that the second item kept its connection when the
        // first one's went.
        QTRY_COMPARE(panel().items(), QStringList{secondName});
        if (!destroy) {
            // An item that was only hidden can be shown again and is listed anew; a destroyed one
            // leaves first null, hence the condition.
            first->setVisible(true);
            QTRY_COMPARE(panel().items().size(), 2);
            QTRY_COMPARE(first->shown(), PanelItem::Shown::StatusNotifierItem);
        }
    }

    // The item follows the panel: a watcher or a host that comes after the item was shown, one
    // that restarts, or a host that leaves for a while, and the item is listed again.
    void followsThePanel_data()
    {
        // Picks the branch in the test by its text. A story that matches none of the comparisons
        // there runs as "host leaves".
        QTest::addColumn<QString>("story");
        QTest::newRow("watcher comes later") << QStringLiteral("watcher comes");
        QTest::newRow("host comes later") << QStringLiteral("host comes");
        QTest::newRow("watcher restarts") << QStringLiteral("watcher restarts");
        QTest::newRow("host leaves and comes back") << QStringLiteral("host leaves");
    }
    void followsThePanel()
    {
        QFETCH(QString, story);
        auto item = makeItem();
        if (story == QStringLiteral("watcher comes")) {
            item->setVisible(true);
            QVERIFY(m_desktop->startPanel());
        } else if (story == QStringLiteral("host comes")) {
            // Passing false starts the watcher with no host registered yet.
            QVERIFY(m_desktop->startPanel(false));
            item->setVisible(true);
            // The item has asked before the host comes: it hears of it from the watcher.
            QTRY_VERIFY(panel().hostQuestions() > 0);
            panel().setHostRegistered(true);
        } else {
            QVERIFY(m_desktop->startPanel());
            item->setVisible(true);
            // The item must be fully listed before the panel is disturbed, or the row would test a
            // late arrival instead of a restart.
            QTRY_COMPARE(item->shown(), PanelItem::Shown::StatusNotifierItem);
            if (story == QStringLiteral("watcher restarts")) {
                panel().stopWatcher();
                // Waiting for Nowhere matters: without it the final checks could pass on the state
                // from before the restart.
                QTRY_COMPARE(item->shown(), PanelItem::Shown::Nowhere);
                QVERIFY(panel().startWatcher());
            } else {
                panel().setHostRegistered(false);
                QTRY_COMPARE(item->shown(), PanelItem::Shown::Nowhere);
                // With no host the item leaves the watcher's list as well. Seeing the list empty
                // makes the later count of one a new listing and not the old one.
                QTRY_VERIFY(panel().items().isEmpty());
                panel().setHostRegistered(true);
            }
        }
        QTRY_COMPARE(panel().items().size(), 1);
        QTRY_COMPARE(item->shown(), PanelItem::Shown::StatusNotifierItem);
        // Waits for the view to exist first, because the next line dereferences it on every try.
        QTRY_VERIFY(panel().item(0));
        QTRY_COMPARE(panel().item(0)->id(), QStringLiteral("moxikin2"));
    }

    // What the host reads: the item's name and title, its status with NewStatus when it really
    // changes, and the icons in every size as ARGB in network byte order.
    void propertiesThroughTheBus()
    {
        QVERIFY(m_desktop->startPanel());
        auto item = makeItem();
        // Both icons are set before the item is shown, so they cause none of the signals counted
        // at the end.
        item->setIcon(filled(QColor(0x12, 0x34, 0x56)));
        item->setAttentionIcon(filled(QColor(0xfe, 0xdc, 0xba)));
        item->setVisible(true);
        // Once the id is there the host has its first reading, so the properties below are
        // compared without waiting.
        QTRY_VERIFY(panel().item(0) && !panel().item(0)->id().isEmpty());
        PanelItemView *view = panel().item(0);
        QCOMPARE(view->properties.value(QStringLiteral("Category")).toString(),
                 QStringLiteral("ApplicationStatus"));
        QCOMPARE(view->title(), QStringLiteral("Moxikin 2"));
        QCOMPARE(view->status(), QStringLiteral("Active"));
        QCOMPARE(view->properties.value(QStringLiteral("ItemIsMenu")).toBool(), false);
        QVERIFY(view->properties.contains(QStringLiteral("WindowId")));

        // Rows follow each other without padding, four bytes to a pixel. In a 22 pixel icon the
        // pixel at (21, 11) starts at byte (11 * 22 + 21) * 4 = 1052.
        const auto argbAt = [](const StatusNotifierPixmap &pixmap, int x, int y) {
            return pixmap.argb.mid((y * pixmap.width + x) * 4, 4);
        };
        QList<int> sizes;
        for (const StatusNotifierPixmap &pixmap : view->icon()) {
            QCOMPARE(pixmap.height, pixmap.width);
            QCOMPARE(pixmap.argb.size(), pixmap.width * pixmap.height * 4);
            // Alpha comes first, then red, green and blue. A little-endian machine keeps the same
            // pixel in memory as 56 34 12 ff, so unconverted image data fails here.
            QCOMPARE(argbAt(pixmap, pixmap.width - 1, pixmap.height / 2),
                     QByteArray("\xff\x12\x34\x56", 4));
            sizes.append(pixmap.width);
        }
        QCOMPARE(sizes, QList<int>({16, 22, 24, 32, 48, 64}));
        QCOMPARE(view->attentionIcon().size(), 6);
        QCOMPARE(argbAt(view->attentionIcon().first(), 0, 0), QByteArray("\xff\xfe\xdc\xba", 4));

        // Each value is set twice, and the icon below is a new object with the same pixels:
        // repeating what the host already has must send no signal.
        item->setStatus(PanelItem::Status::NeedsAttention);
        item->setStatus(PanelItem::Status::NeedsAttention);
        item->setTitle(QStringLiteral("Rex"));
        item->setTitle(QStringLiteral("Rex"));
        item->setIcon(filled(QColor(0x12, 0x34, 0x56)));
        // The host has to read this status before it is set back, or the view might go on showing
        // Active throughout.
        QTRY_COMPARE(view->status(), QStringLiteral("NeedsAttention"));
        QTRY_COMPARE(view->title(), QStringLiteral("Rex"));
        item->setStatus(PanelItem::Status::Active);
        QTRY_COMPARE(view->status(), QStringLiteral("Active"));
        // Six setter calls leave three signals: the repeated status, the repeated title and the
        // equal icon add nothing.
        QCOMPARE(view->signalsSeen,
                 QStringList({QStringLiteral("NewStatus NeedsAttention"),
                              QStringLiteral("NewTitle"), QStringLiteral("NewStatus Active")}));
    }

    // Hosts read properties one by one, also ones our own hosts never ask for: GNOME's
    // AppIndicator extension reads the icons' accessible descriptions at each NewIcon, and
    // they say what the tooltip shows.
    void everyPropertyAHostReads()
    {
        QVERIFY(m_desktop->startPanel());
        auto [item, view] = shownItem();
        QVERIFY(view);
        item->setToolTip(QStringLiteral("Rex in Perth"), {QStringLiteral("I'm very hungry!!!")});
        // Setting only the tooltip has to announce NewIcon, since the icons' descriptions are made
        // from it.
        QTRY_VERIFY(view->signalsSeen.contains(QStringLiteral("NewIcon")));
        QDBusConnection host = m_desktop->session.connect(QStringLiteral("host reading"));
        const auto get = [&](const QString &property) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                view->service(), QStringLiteral("/StatusNotifierItem"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            call << QStringLiteral("org.kde.StatusNotifierItem") << property;
            // The item answers from this process's own event loop. BlockWithGui keeps that loop
            // running during the call; a plain blocking call would hold up the very answer it
            // waits for.
            return host.call(call, QDBus::BlockWithGui);
        };
        for (const char *property :
             {"Category", "Id", "Title", "Status", "WindowId", "IconThemePath", "Menu",
              "ItemIsMenu", "IconName", "IconPixmap", "OverlayIconName", "OverlayIconPixmap",
              "AttentionIconName", "AttentionIconPixmap", "AttentionMovieName", "ToolTip",
              "IconAccessibleDesc", "AttentionAccessibleDesc"}) {
            const QDBusMessage reply = get(QLatin1StringView(property));
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage,
                     qPrintable(QStringLiteral("%1: %2").arg(property, reply.errorMessage())));
        }
        for (const char *property : {"IconAccessibleDesc", "AttentionAccessibleDesc"}) {
            // Get wraps the value in a D-Bus variant, which is unwrapped here. An error reply
            // yields an empty string and fails the comparison.
            QCOMPARE(
                qvariant_cast<QDBusVariant>(get(QLatin1StringView(property)).arguments().value(0))
                    .variant()
                    .toString(),
                QStringLiteral("Rex in Perth\nI'm very hungry!!!"));
        }
    }

    // The title and the tooltip hold text from outside as plain text for both kinds of host: no
    // markup character reaches them, and the lines come one below the other.
    void toolTipIsPlainText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << QStringLiteral("Moxikin 2")
                               << QStringList{QStringLiteral("Rex wants food"),
                                              QStringLiteral("Rex wants to play")}
                               << QStringLiteral("Moxikin 2")
                               << QStringLiteral("Rex wants food\nRex wants to play");
        // Angle brackets become the look-alike quotation marks U+2039 and U+203A, so "<b>" reads
        // as ‹b› and no host can take it for a tag.
        QTest::newRow("markup") << QStringLiteral("<b>Rex</b>")
                                << QStringList{QStringLiteral("<i>Feed</i> me<br/>"),
                                               QStringLiteral("<img src=\"/x\" alt=\"x\"/>")}
                                << QStringLiteral("\u2039b\u203aRex\u2039/b\u203a")
                                << QStringLiteral("\u2039i\u203aFeed\u2039/i\u203a me"
                                                  "\u2039br/\u203a\n\u2039img src=\"/x\" "
                                                  "alt=\"x\"/\u203a");
        // Entities are not decoded: the ampersand itself becomes the full-width U+FF06, and the
        // "amp;" after it stays as text.
        QTest::newRow("entities") << QStringLiteral("A &amp; B")
                                  << QStringList{QStringLiteral("&lt;3 & more")}
                                  << QStringLiteral("A \uff06amp; B")
                                  << QStringLiteral("\uff06lt;3 \uff06 more");
        // Each break or control character inside a line becomes one space, so "\r\n" gives two and
        // the trailing \x01 leaves one at the end. The only newlines left are those between the
        // lines.
        QTest::newRow("breaks inside a line")
            << QStringLiteral("Rex\nthe dog")
            << QStringList{QStringLiteral("one\ntwo"), QStringLiteral("three\r\nfour\u2028five"),
                           QStringLiteral("tab\there\x01")}
            << QStringLiteral("Rex the dog")
            << QStringLiteral("one two\nthree  four five\ntab here ");
    }
    void toolTipIsPlainText()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        QFETCH(QString, shownTitle);
        QFETCH(QString, description);
        QVERIFY(m_desktop->startPanel());
        auto [item, view] = shownItem();
        QVERIFY(view);
        item->setToolTip(title, lines);
        item->setTitle(title);
        QTRY_VERIFY(view->signalsSeen.contains(QStringLiteral("NewToolTip")));
        QTRY_COMPARE(view->toolTip().title, shownTitle);
        // Title and description arrive together in one tooltip property, so once the title matches
        // no further wait is needed. The item's own title is a separate property and is waited for
        // below.
        QCOMPARE(view->toolTip().description, description);
        QTRY_COMPARE(view->title(), shownTitle);
    }

    // The menu as the panel draws it: labels with dbusmenu's mnemonic, the separator, the
    // check mark, what is disabled or hidden; ids that stay with their action.
    void menuLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("mnemonic") << QStringLiteral("&Pet Stats") << QStringLiteral("_Pet Stats");
        QTest::newRow("underscore") << QStringLiteral("my_pet") << QStringLiteral("my__pet");
        // Qt writes a literal ampersand as "&&" and marks the mnemonic with a single one; dbusmenu
        // marks it with an underscore, so a literal underscore has to be doubled, as in the row
        // above.
        QTest::newRow("ampersand")
            << QStringLiteral("Cats && &Dogs") << QStringLiteral("Cats & _Dogs");
        // A lone ampersand at the end marks no letter and is dropped.
        QTest::newRow("trailing ampersand") << QStringLiteral("Odd&") << QStringLiteral("Odd");
        // Text after a tab is the shortcut column of a Qt menu and is not part of the label.
        QTest::newRow("shortcut text") << QStringLiteral("&Help\tF1") << QStringLiteral("_Help");
    }
    void menuLayout()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QVERIFY(m_desktop->startPanel());
        auto [item, view] = shownItem();
        QVERIFY(view);
        // Five counts the separator and the hidden action: a hidden entry is sent with visible
        // off, not left out.
        QTRY_COMPARE(view->menu.size(), 5);
        QCOMPARE(view->menuRoot.value(QStringLiteral("children-display")).toString(),
                 QStringLiteral("submenu"));
        QCOMPARE(
            labels(view->menu),
            QStringList({QStringLiteral("_Feed"), QStringLiteral("_Sleep While I'm Away"),
                         QStringLiteral("--"), QStringLiteral("Hidden"), QStringLiteral("E_xit")}));
        const PanelMenuEntry sleep = view->menu.at(1);
        QVERIFY(sleep.checkable && sleep.checked && sleep.enabled);
        QVERIFY(!view->menu.at(0).checkable);
        QVERIFY(!view->menu.at(3).visible);
        QVERIFY(!view->menu.at(4).enabled);
        QList<int> ids;
        for (const PanelMenuEntry &e : view->menu)
            ids.append(e.id);

        // Inserted at the front so that every old entry moves down one place, which would show ids
        // derived from position. The menu is its parent and frees it.
        m_menu->insertAction(m_feed, new QAction(text, m_menu.get()));
        // Changed before the event loop runs again, so the reading that first shows six entries
        // must already show the cleared check mark. Sleep has moved from position 1 to 2 by then.
        m_sleep->setChecked(false);
        QTRY_COMPARE(view->menu.size(), 6);
        QVERIFY(view->signalsSeen.contains(QStringLiteral("LayoutUpdated")));
        QCOMPARE(view->menu.first().label, label);
        QVERIFY(!ids.contains(view->menu.first().id));
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(view->menu.at(i + 1).id, ids.at(i));
        QVERIFY(!view->menu.at(2).checked);

        m_exit->setText(QStringLiteral("&Quit"));
        // The lookup goes by the text without its mnemonic, so "&Quit" is found as "Quit".
        QTRY_VERIFY(PanelItemView::entry(view->menu, QStringLiteral("Quit")));
        QCOMPARE(view->menu.last().id, ids.last());
    }

    // Every method of both protocols is on the bus: Qt D-Bus leaves a slot out, unannounced,
    // when it does not know one of its types by the name written.
    void everyMethodServed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("methods");
        QTest::newRow("item") << QStringLiteral("/StatusNotifierItem")
                              << QStringList{"Activate", "SecondaryActivate", "ContextMenu",
                                             "Scroll"};
        QTest::newRow("menu") << QStringLiteral("/MenuBar")
                              << QStringList{"GetLayout",       "GetGroupProperties", "GetProperty",
                                             "Event",           "EventGroup",         "AboutToShow",
                                             "AboutToShowGroup"};
    }
    void everyMethodServed()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, methods);
        QVERIFY(m_desktop->startPanel());
        auto [item, view] = shownItem();
        QVERIFY(view);
        const QDBusMessage reply =
            m_desktop->session.connect(QStringLiteral("introspector"))
                .call(QDBusMessage::createMethodCall(
                          view->service(), path,
                          QStringLiteral("org.freedesktop.DBus.Introspectable"),
                          QStringLiteral("Introspect")),
                      QDBus::BlockWithGui);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        const QString xml = reply.arguments().value(0).toString();
        for (const QString &method : methods) {
            // The closing quote is part of the pattern, so "Event" is not satisfied by
            // "EventGroup".
            QVERIFY2(xml.contains(QStringLiteral("<method name=\"%1\"").arg(method)),
                     qPrintable(method));
        }
    }

    // A click in the panel's menu triggers the entry as a click in the menu would, from the
    // event loop once the panel has its answer, and only an entry that is enabled and shown.
    void clicksFromThePanel_data()
    {
        // The text is the label without its mnemonic mark; inAGroup sends the click through
        // EventGroup instead of Event.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("triggers");
        QTest::addColumn<bool>("inAGroup");
        QTest::newRow("an entry") << QStringLiteral("Feed") << true << false;
        QTest::newRow("an entry, in a group") << QStringLiteral("Feed") << true << true;
        QTest::newRow("a choice") << QStringLiteral("Sleep While I'm Away") << true << false;
        QTest::newRow("a choice, in a group")
            << QStringLiteral("Sleep While I'm Away") << true << true;
        QTest::newRow("disabled") << QStringLiteral("Exit") << false << false;
        QTest::newRow("disabled, in a group") << QStringLiteral("Exit") << false << true;
        QTest::newRow("hidden") << QStringLiteral("Hidden") << false << false;
    }
    void clicksFromThePanel()
    {
        QFETCH(QString, text);
        QFETCH(bool, triggers);
        QFETCH(bool, inAGroup);
        const QString method = inAGroup ? QStringLiteral("EventGroup") : QStringLiteral("Event");
        QVERIFY(m_desktop->startPanel());
        auto [item, view] = shownItem();
        QVERIFY(view);
        QTRY_COMPARE(view->menu.size(), 5);
        QStringList triggered;
        QStringList fromMenu;
        bool answeredFirst = false;
        for (QAction *action : m_menu->actions()) {
            connect(action, &QAction::triggered, this, [&, action] {
                triggered.append(action->text());
                // Waits inside the handler for the panel to get its answer. Had the entry been
                // triggered before the reply was sent, the reply could not arrive during this
                // wait, which would time out and leave answeredFirst false.
                answeredFirst = QTest::qWaitFor([&] { return view->answered.contains(method); });
            });
        }
        // A click in a real menu emits the menu's signal as well as the action's, so code
        // connected to either one has to hear the panel's click.
        connect(m_menu.get(), &QMenu::triggered, this,
                [&](QAction *action) { fromMenu.append(action->text()); });

        QVERIFY(view->click(text,
                            inAGroup ? PanelItemView::Send::InAGroup : PanelItemView::Send::Alone));
        QTRY_VERIFY(view->answered.contains(method));
        // One more round after the answer gives a click on a disabled or hidden entry its chance
        // to trigger wrongly before the lists are compared.
        QCoreApplication::processEvents();
        QStringList expected;
        for (QAction *action : m_menu->actions()) {
            // The ampersand is removed only for the match: "&Feed" matches "Feed", but the list
            // keeps "&Feed", as the handlers record it. Rows that must not trigger expect an empty
            // list.
            if (triggers && QString(action->text()).remove('&') == text)
                expected.append(action->text());
        }
        QCOMPARE(triggered, expected);
        QCOMPARE(fromMenu, expected);
        // Where nothing triggers the handler never runs and the flag stays false, so one
        // comparison serves both kinds of row.
        QCOMPARE(answeredFirst, triggers);
        if (text == QStringLiteral("Sleep While I'm Away")) {
            // The click toggles the choice, which init() had checked, and the panel's copy has to
            // follow.
            QVERIFY(!m_sleep->isChecked());
            QTRY_VERIFY(!PanelItemView::entry(view->menu, text)->checked);
        }
    }

    // Before the panel opens the menu, its owner hears aboutToShow and brings the entries up
    // to date; the panel is told whether it has to read them again.
    void aboutToShowComesFirst()
    {
        QVERIFY(m_desktop->startPanel());
        auto [item, view] = shownItem();
        QVERIFY(view);
        QTRY_COMPARE(view->menu.size(), 5);
        int shows = 0;
        connect(m_menu.get(), &QMenu::aboutToShow, this, [&] {
            // Only the first showing changes an entry, so the first answer must be true, meaning
            // read again, and the second false.
            if (++shows == 1)
                m_exit->setEnabled(true);
        });
        view->aboutToShow();
        QTRY_COMPARE(view->aboutToShowAnswers, QList<bool>{true});
        QCOMPARE(shows, 1);
        QTRY_VERIFY(PanelItemView::entry(view->menu, QStringLiteral("Exit"))->enabled);
        view->aboutToShow();
        QTRY_COMPARE(view->aboutToShowAnswers, QList<bool>({true, false}));
        QCOMPARE(shows, 2);
    }

    // A click on the item reaches the program from the event loop, after the panel has its
    // answer; the context menu request opens the menu where the panel says.
    void clicksOnTheItem()
    {
        QVERIFY(m_desktop->startPanel());
        auto [item, view] = shownItem();
        QVERIFY(view);
        int activations = 0;
        bool answeredFirst = false;
        connect(item.get(), &PanelItem::activated, this, [&] {
            ++activations;
            answeredFirst = QTest::qWaitFor(
                [&] { return view->answered.contains(QStringLiteral("Activate")); });
        });
        view->activate();
        // The handler counts before it waits, but its wait ends before this check is tried again,
        // so answeredFirst is settled by the next line.
        QTRY_COMPARE(activations, 1);
        QVERIFY(answeredFirst);

        QSignalSpy shown(m_menu.get(), &QMenu::aboutToShow);
        view->contextMenu(40, 50);
        QTRY_VERIFY(m_menu->isVisible());
        QCOMPARE(shown.size(), 1);
        m_menu->hide();
    }

    // Without a bus the item is simply not seen, and nothing fails.
    void withoutABus()
    {
        // A name that was never connected gives a QDBusConnection that is not connected. The
        // desktop from init() is running all the same, but this item has no way to it.
        PanelItem offBus(QStringLiteral("moxikin2"), m_menu.get(), [](const QString &) {
            return QDBusConnection(QStringLiteral("not connected"));
        });
        offBus.setIcon(filled(Qt::red));
        offBus.setToolTip(QStringLiteral("Moxikin 2"), {QStringLiteral("<b>hungry</b>")});
        offBus.setStatus(PanelItem::Status::NeedsAttention);
        // Showing the item is accepted without a bus, but shown() has to stay at Nowhere, so a
        // caller can tell that no panel displays it.
        offBus.setVisible(true);
        QCOMPARE(offBus.shown(), PanelItem::Shown::Nowhere);
        offBus.setVisible(false);
    }
};

// Not the guiless main the other desktop tests use: QMenu, QIcon and QPixmap need a full
// application object.
QTEST_MAIN(TestPanelItem)
#include "test_panelitem.moc"
