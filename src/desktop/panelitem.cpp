// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/panelitem.h"

#include "desktop/dbusmenuexporter.h"
#include "desktop/statusnotifieritem.h"
#include "desktop/statusnotifierwatch.h"

#include <QDBusError>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTextDocument>

#include <optional>

namespace {
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuPath = QStringLiteral("/MenuBar");
int itemsMade = 0;
} // namespace

struct PanelItem::Private {
    Q_DISABLE_COPY_MOVE(Private)

    PanelItem *q;
    QString id;
    QPointer<QMenu> menu;
    BusOpener openBus;
    // Numbered within the process, so that no two items share a connection's name.
    QString connectionName = QStringLiteral("moxikin-panel-item-%1").arg(++itemsMade);
    QDBusConnection bus;
    // The connection the item is served on while it is shown. The item is listed under its
    // unique name: a host follows it without watching a name of ours, and drops the item as
    // the connection ends. A well-known name would have GNOME's AppIndicator extension (46)
    // watch it beside the item's own proxy, and lose the item in some starts as the two race.
    std::optional<QDBusConnection> itemBus;
    int itemBusesOpened = 0;
    StatusNotifierItem *item;
    DBusMenuExporter *exporter;
    StatusNotifierWatch *watcher;
    std::unique_ptr<QSystemTrayIcon> tray;

    bool visible = false;
    bool listing = false;
    bool listed = false;
    // Answers to a registration sent before the item was taken out are stale.
    int listingRound = 0;
    // The watcher or the bus turned the item down: the tray icon stands in until news come.
    bool refused = false;
    Shown shown = Shown::Nowhere;

    QIcon icon;
    QIcon attentionIcon;
    Status status = Status::Active;
    QString toolTipTitle;
    QStringList toolTipLines;

    Private(PanelItem *owner, const QString &itemId, QMenu *itemMenu, BusOpener opener)
        : q(owner)
        , id(itemId)
        , menu(itemMenu)
        , openBus(std::move(opener))
        , bus(openBus(connectionName))
        , item(new StatusNotifierItem(itemId, QDBusObjectPath(menuPath), owner))
        , exporter(new DBusMenuExporter(itemMenu, owner))
        , watcher(new StatusNotifierWatch(bus, owner))
    {}

    void reconcile();
    void putUp();
    void takeDown();
    void listWithWatcher();
    void showTray();
    void updateTray();
    void updateShown();
};

void PanelItem::Private::reconcile()
{
    if (!visible) {
        takeDown();
        tray.reset();
        updateShown();
        return;
    }
    const auto host = bus.isConnected() ? watcher->host() : StatusNotifierWatch::Host::Absent;
    // Until the watcher has answered, what stands stays.
    if (host == StatusNotifierWatch::Host::Present && !refused) {
        putUp();
        if (listed)
            tray.reset();
    } else if (host == StatusNotifierWatch::Host::Absent || refused) {
        takeDown();
        showTray();
    }
    updateShown();
}

void PanelItem::Private::putUp()
{
    if (!itemBus) {
        const QString name = connectionName + QStringLiteral("-shown-%1").arg(++itemBusesOpened);
        QDBusConnection opened = openBus(name);
        const auto exports = QDBusConnection::ExportScriptableContents;
        if (!opened.isConnected() || !opened.registerObject(itemPath, item, exports) ||
            !opened.registerObject(menuPath, exporter, exports)) {
            qWarning("The panel item cannot be served on the bus: %s",
                     qPrintable(opened.lastError().message()));
            opened = QDBusConnection(QString());
            QDBusConnection::disconnectFromBus(name);
            refused = true;
            return;
        }
        itemBus = opened;
    }
    if (!listed && !listing)
        listWithWatcher();
}

void PanelItem::Private::takeDown()
{
    ++listingRound;
    listing = false;
    listed = false;
    if (itemBus) {
        // Ending the connection is what takes the item off every host's list.
        const QString name = itemBus->name();
        itemBus->unregisterObject(menuPath);
        itemBus->unregisterObject(itemPath);
        itemBus.reset();
        QDBusConnection::disconnectFromBus(name);
    }
}

void PanelItem::Private::listWithWatcher()
{
    listing = true;
    const int round = ++listingRound;
    watcher->registerItem(itemBus->baseService(), [this, round](bool accepted) {
        if (round != listingRound)
            return;
        listing = false;
        listed = accepted;
        refused = !accepted;
        reconcile();
    });
}

void PanelItem::Private::showTray()
{
    if (!tray) {
        // Qt picks its tray's kind as the first one is made: with no host running, the XEmbed
        // one. Elsewhere than on X11 there is no XEmbed tray to wait for.
        if (!QSystemTrayIcon::isSystemTrayAvailable() &&
            QGuiApplication::platformName() != QStringLiteral("xcb"))
            return;
        tray = std::make_unique<QSystemTrayIcon>();
        tray->setContextMenu(menu);
        QObject::connect(tray.get(), &QSystemTrayIcon::activated, q,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger)
                                 emit q->activated();
                         });
    }
    updateTray();
    tray->show();
}

void PanelItem::Private::updateTray()
{
    if (!tray)
        return;
    const bool attention = status == Status::NeedsAttention && !attentionIcon.isNull();
    tray->setIcon(attention ? attentionIcon : icon);
    QStringList lines{toolTipTitle};
    lines += toolTipLines;
    tray->setToolTip(Qt::convertFromPlainText(lines.join(QLatin1Char('\n'))));
}

void PanelItem::Private::updateShown()
{
    Shown now = Shown::Nowhere;
    if (visible && listed)
        now = Shown::StatusNotifierItem;
    else if (visible && tray && QSystemTrayIcon::isSystemTrayAvailable())
        now = Shown::XEmbedTray;
    if (now == shown)
        return;
    shown = now;
    emit q->shownChanged(now);
}

PanelItem::BusOpener PanelItem::sessionBus()
{
    return [](const QString &name) {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    };
}

PanelItem::PanelItem(const QString &id, QMenu *menu, BusOpener openBus, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this, id, menu, std::move(openBus)))
{
    connect(d->item, &StatusNotifierItem::activateRequested, this, &PanelItem::activated,
            Qt::QueuedConnection);
    connect(
        d->item, &StatusNotifierItem::contextMenuRequested, this,
        [this](const QPoint &at) {
            if (d->menu)
                d->menu->popup(at);
        },
        Qt::QueuedConnection);
    connect(d->watcher, &StatusNotifierWatch::watcherChanged, this, [this] {
        // The new watcher lists nothing of the old one's.
        ++d->listingRound;
        d->listing = false;
        d->listed = false;
        d->refused = false;
        d->reconcile();
    });
    connect(d->watcher, &StatusNotifierWatch::hostChanged, this, [this] {
        d->refused = false;
        d->reconcile();
    });
}

PanelItem::~PanelItem()
{
    d->visible = false;
    d->takeDown();
    d->tray.reset();
    // Closed once the watch, a child of the item, has let it go.
    QDBusConnection::disconnectFromBus(d->connectionName);
}

void PanelItem::setVisible(bool visible)
{
    if (visible == d->visible)
        return;
    d->visible = visible;
    d->refused = false;
    if (visible)
        d->watcher->start();
    d->reconcile();
}

bool PanelItem::isVisible() const
{
    return d->visible;
}

PanelItem::Shown PanelItem::shown() const
{
    return d->shown;
}

void PanelItem::setTitle(const QString &title)
{
    // Panels that show only the title read it as they read the tooltip.
    d->item->setTitle(StatusNotifierItem::toolTipText(title));
}

void PanelItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->item->setIcon(StatusNotifierItem::pixmapsOf(icon));
    d->updateTray();
}

void PanelItem::setAttentionIcon(const QIcon &icon)
{
    d->attentionIcon = icon;
    d->item->setAttentionIcon(StatusNotifierItem::pixmapsOf(icon));
    d->updateTray();
}

void PanelItem::setToolTip(const QString &title, const QStringList &lines)
{
    d->toolTipTitle = title;
    d->toolTipLines = lines;
    d->item->setToolTip(StatusNotifierItem::toolTipText(title),
                        StatusNotifierItem::toolTipText(lines));
    // A screen reader says what the tooltip shows, line by line; hosts that show no tooltip
    // (GNOME's AppIndicator extension) still give it to the reader.
    QStringList spoken{title};
    spoken += lines;
    spoken.removeAll(QString());
    d->item->setAccessibleDescription(spoken.join(QLatin1Char('\n')));
    d->updateTray();
}

void PanelItem::setStatus(Status status)
{
    d->status = status;
    d->item->setNeedsAttention(status == Status::NeedsAttention);
    d->updateTray();
}
