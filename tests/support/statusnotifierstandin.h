// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sessionstandins.h"

#include "desktop/dbusmenuexporter.h"
#include "desktop/statusnotifieritem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <memory>

// Stands in for the desktop's StatusNotifierWatcher: it lists the items that register, drops
// one as its name's owner goes, and says whether a host shows them.
class StatusNotifierWatcherStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    static inline const QString service = QStringLiteral("org.kde.StatusNotifierWatcher");
    static inline const QString path = QStringLiteral("/StatusNotifierWatcher");

    explicit StatusNotifierWatcherStandIn(QDBusConnection bus)
        : m_bus(std::move(bus))
        , m_owners(QString(), m_bus, QDBusServiceWatcher::WatchForUnregistration)
    {
        connect(&m_owners, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString &gone) { drop(gone); });
    }
    ~StatusNotifierWatcherStandIn() override
    {
        m_bus.unregisterService(service);
        m_bus.unregisterObject(path);
    }

    // Serves on its bus; false when the name or the path is taken.
    bool start()
    {
        return m_bus.registerObject(path, this, QDBusConnection::ExportAllContents) &&
               m_bus.registerService(service);
    }

    QStringList items() const { return m_items; }
    bool isHostRegistered() const
    {
        ++hostQuestions;
        return m_host;
    }
    // How often IsStatusNotifierHostRegistered has been read.
    mutable int hostQuestions = 0;
    int protocolVersion() const { return 0; }

    // A panel that shows items comes or goes.
    void setHostRegistered(bool registered)
    {
        if (registered == m_host)
            return;
        m_host = registered;
        if (registered)
            emit StatusNotifierHostRegistered();
        else
            emit StatusNotifierHostUnregistered();
    }

public slots:
    void RegisterStatusNotifierItem(const QString &item)
    {
        // A path alone names an object of the caller's.
        const QString owner = item.startsWith(QLatin1Char('/')) ? message().service() : item;
        if (!m_bus.interface()->isServiceRegistered(owner).value()) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No one owns ") + owner);
            return;
        }
        if (m_items.contains(owner))
            return;
        m_items.append(owner);
        m_owners.addWatchedService(owner);
        emit StatusNotifierItemRegistered(owner);
    }
    void RegisterStatusNotifierHost(const QString &) { setHostRegistered(true); }

signals:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    void drop(const QString &owner)
    {
        m_owners.removeWatchedService(owner);
        if (m_items.removeAll(owner) > 0)
            emit StatusNotifierItemUnregistered(owner);
    }

    QDBusConnection m_bus;
    QDBusServiceWatcher m_owners;
    QStringList m_items;
    bool m_host = false;
};

// An entry of an item's menu as the panel reads it.
struct PanelMenuEntry {
    int id = 0;
    QString label; // as dbusmenu writes it: "_" before the mnemonic, "__" for "_"
    bool enabled = true;
    bool visible = true;
    bool checkable = false;
    bool checked = false;
    bool separator = false;
    QList<PanelMenuEntry> children;

    // The label as the player reads it.
    QString text() const
    {
        QString shown;
        for (qsizetype i = 0; i < label.size(); ++i) {
            if (label.at(i) == QLatin1Char('_') && i + 1 < label.size())
                ++i;
            shown += label.at(i);
        }
        return shown;
    }
};

// What a panel has read of one item, through the bus, and what it does with it. Reads and
// calls go out asynchronously (the item answers from this same thread): tests wait for what
// they expect with QTRY_*.
class PanelItemView : public QObject
{
    Q_OBJECT
public:
    PanelItemView(QDBusConnection bus, const QString &service)
        : m_bus(std::move(bus))
        , m_service(service)
    {
        StatusNotifierItem::registerTypes();
        DBusMenuExporter::registerTypes();
        for (const char *name :
             {"NewTitle", "NewIcon", "NewAttentionIcon", "NewOverlayIcon", "NewToolTip"}) {
            m_bus.connect(m_service, itemPath, itemInterface, QString::fromLatin1(name), this,
                          SLOT(itemChanged(QDBusMessage)));
        }
        m_bus.connect(m_service, itemPath, itemInterface, QStringLiteral("NewStatus"), this,
                      SLOT(statusChanged(QString)));
        readItem();
    }

    QString service() const { return m_service; }
    // Everything the last GetAll returned, and its readings.
    QVariantMap properties;
    QString id() const { return properties.value(QStringLiteral("Id")).toString(); }
    QString title() const { return properties.value(QStringLiteral("Title")).toString(); }
    QString status() const { return properties.value(QStringLiteral("Status")).toString(); }
    StatusNotifierToolTip toolTip() const
    {
        return qdbus_cast<StatusNotifierToolTip>(properties.value(QStringLiteral("ToolTip")));
    }
    StatusNotifierPixmaps icon() const
    {
        return qdbus_cast<StatusNotifierPixmaps>(properties.value(QStringLiteral("IconPixmap")));
    }
    StatusNotifierPixmaps attentionIcon() const
    {
        return qdbus_cast<StatusNotifierPixmaps>(
            properties.value(QStringLiteral("AttentionIconPixmap")));
    }
    // The menu's entries from its last layout, and the root's own properties.
    QList<PanelMenuEntry> menu;
    QVariantMap menuRoot;
    // "NewStatus <status>", "NewToolTip", "LayoutUpdated", … in the order they came.
    QStringList signalsSeen;
    // The methods the item has answered, "Activate" or "Event", and what AboutToShow said.
    QStringList answered;
    QList<bool> aboutToShowAnswers;

    // The entry of `in` that reads `text`, at any depth; null where there is none.
    static const PanelMenuEntry *entry(const QList<PanelMenuEntry> &in, const QString &text)
    {
        for (const PanelMenuEntry &each : in) {
            if (!each.separator && each.text() == text)
                return &each;
            if (const PanelMenuEntry *inner = entry(each.children, text))
                return inner;
        }
        return nullptr;
    }
    // The player clicks the entry that reads `text` (at any depth). A panel sends the click
    // alone (Event) or, as libdbusmenu does, in a group (EventGroup).
    enum class Send { Alone, InAGroup };
    bool click(const QString &text, Send send = Send::Alone)
    {
        const PanelMenuEntry *clicked = entry(menu, text);
        if (!clicked)
            return false;
        const DBusMenuEvent event{clicked->id, QStringLiteral("clicked"), QDBusVariant(0), 0u};
        if (send == Send::InAGroup) {
            callMenu(QStringLiteral("EventGroup"),
                     {QVariant::fromValue(QList<DBusMenuEvent>{event})});
        } else {
            callMenu(QStringLiteral("Event"),
                     {event.id, event.eventId, QVariant::fromValue(event.data), event.timestamp});
        }
        return true;
    }
    // The panel is about to open the menu.
    void aboutToShow() { callMenu(QStringLiteral("AboutToShow"), {0}); }
    void activate() { callItem(QStringLiteral("Activate"), {10, 20}); }
    void contextMenu(int x, int y) { callItem(QStringLiteral("ContextMenu"), {x, y}); }

private slots:
    void itemChanged(const QDBusMessage &signal)
    {
        signalsSeen.append(signal.member());
        readItem();
    }
    void statusChanged(const QString &status)
    {
        signalsSeen.append(QStringLiteral("NewStatus ") + status);
        readItem();
    }
    void layoutUpdated()
    {
        signalsSeen.append(QStringLiteral("LayoutUpdated"));
        readMenu();
    }

private:
    static inline const QString itemPath = QStringLiteral("/StatusNotifierItem");
    static inline const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
    static inline const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

    void readItem()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            m_service, itemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("GetAll"));
        get << itemInterface;
        call(get, [this](const QDBusMessage &reply) {
            if (reply.type() != QDBusMessage::ReplyMessage)
                return;
            properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
            const QString menuPath =
                qvariant_cast<QDBusObjectPath>(properties.value(QStringLiteral("Menu"))).path();
            if (menuPath != m_menuPath && !menuPath.isEmpty()) {
                m_menuPath = menuPath;
                m_bus.connect(m_service, m_menuPath, menuInterface, QStringLiteral("LayoutUpdated"),
                              this, SLOT(layoutUpdated()));
                readMenu();
            }
        });
    }
    void readMenu()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(m_service, m_menuPath, menuInterface,
                                                          QStringLiteral("GetLayout"));
        get << 0 << -1 << QStringList();
        call(get, [this](const QDBusMessage &reply) {
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
                return;
            const auto root = qdbus_cast<DBusMenuLayoutItem>(reply.arguments().at(1));
            menuRoot = root.properties;
            menu = entries(root.children);
        });
    }
    static QList<PanelMenuEntry> entries(const QList<DBusMenuLayoutItem> &items)
    {
        QList<PanelMenuEntry> read;
        for (const DBusMenuLayoutItem &item : items) {
            const QVariantMap &p = item.properties;
            PanelMenuEntry entry;
            entry.id = item.id;
            entry.label = p.value(QStringLiteral("label")).toString();
            entry.enabled = p.value(QStringLiteral("enabled"), true).toBool();
            entry.visible = p.value(QStringLiteral("visible"), true).toBool();
            entry.checkable = !p.value(QStringLiteral("toggle-type")).toString().isEmpty();
            entry.checked = p.value(QStringLiteral("toggle-state"), -1).toInt() == 1;
            entry.separator =
                p.value(QStringLiteral("type")).toString() == QStringLiteral("separator");
            entry.children = entries(item.children);
            read.append(entry);
        }
        return read;
    }
    void callItem(const QString &method, const QVariantList &arguments)
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_service, itemPath, itemInterface, method);
        message.setArguments(arguments);
        call(message, [this, method](const QDBusMessage &reply) {
            if (reply.type() == QDBusMessage::ReplyMessage)
                answered.append(method);
        });
    }
    void callMenu(const QString &method, const QVariantList &arguments)
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_service, m_menuPath, menuInterface, method);
        message.setArguments(arguments);
        call(message, [this, method](const QDBusMessage &reply) {
            if (reply.type() != QDBusMessage::ReplyMessage)
                return;
            answered.append(method);
            if (method == QStringLiteral("AboutToShow"))
                aboutToShowAnswers.append(reply.arguments().value(0).toBool());
        });
    }
    template <typename Then>
    void call(const QDBusMessage &message, Then then)
    {
        auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, [pending, then] {
            pending->deleteLater();
            then(pending->reply());
        });
    }

    QDBusConnection m_bus;
    QString m_service;
    QString m_menuPath;
};

// The desktop's panel: a StatusNotifierWatcher and a host that reads every item it lists,
// each on a connection of its own to the test's session bus.
class PanelStandIn : public QObject
{
    Q_OBJECT
public:
    explicit PanelStandIn(PrivateBus &session)
        : m_watcherBus(session.connect(QStringLiteral("panel-watcher")))
        , m_hostBus(session.connect(QStringLiteral("panel-host")))
    {}

    // The watcher starts, with or without a host registered; false when it cannot serve.
    bool startWatcher(bool withHost = true)
    {
        m_watcher = std::make_unique<StatusNotifierWatcherStandIn>(m_watcherBus);
        m_watcher->setHostRegistered(withHost);
        connect(m_watcher.get(), &StatusNotifierWatcherStandIn::StatusNotifierItemRegistered, this,
                [this](const QString &item) {
                    m_views[item] = std::make_unique<PanelItemView>(m_hostBus, item);
                });
        connect(m_watcher.get(), &StatusNotifierWatcherStandIn::StatusNotifierItemUnregistered,
                this, [this](const QString &item) { m_views.erase(item); });
        return m_watcher->start();
    }
    // The watcher ends (its name goes), and what it listed with it.
    void stopWatcher()
    {
        m_watcher.reset();
        m_views.clear();
    }
    void setHostRegistered(bool registered)
    {
        if (m_watcher)
            m_watcher->setHostRegistered(registered);
    }

    int hostQuestions() const { return m_watcher ? m_watcher->hostQuestions : 0; }
    // The items the watcher lists, by service name.
    QStringList items() const { return m_watcher ? m_watcher->items() : QStringList(); }
    // What the host has read of the index-th listed item; null while there is none.
    PanelItemView *item(int index) const
    {
        const QStringList listed = items();
        if (index < 0 || index >= listed.size())
            return nullptr;
        const auto view = m_views.find(listed.at(index));
        return view == m_views.end() ? nullptr : view->second.get();
    }
    // The one item the watcher lists, once the host has read its properties and its menu;
    // null while there is none, or more than one.
    PanelItemView *shownItem() const
    {
        if (items().size() != 1)
            return nullptr;
        PanelItemView *view = item(0);
        return view && !view->properties.isEmpty() && !view->menu.isEmpty() ? view : nullptr;
    }

private:
    QDBusConnection m_watcherBus;
    QDBusConnection m_hostBus;
    std::unique_ptr<StatusNotifierWatcherStandIn> m_watcher;
    std::map<QString, std::unique_ptr<PanelItemView>> m_views;
};
