// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dbusmenuexporter.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QBuffer>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>

namespace {
const QString errorName = QStringLiteral("com.canonical.dbusmenu.Error");
} // namespace

// The write and read operators of a type must name the same fields in the same order: D-Bus
// marshalling carries no field names, so a field added on one side alone breaks the reading.
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    // A D-Bus signature cannot contain itself, so each child travels inside a variant. The element
    // type is given up front because an array without children still needs its signature.
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayoutItem &child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    // Cleared first, so that reading into an item used before does not add to its old children.
    item.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        DBusMenuLayoutItem childItem;
        // The variant holds the child still marshalled, as a QDBusArgument; streaming that out
        // calls this same operator again, one level deeper.
        qvariant_cast<QDBusArgument>(child.variant()) >> childItem;
        item.children.append(childItem);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

DBusMenuExporter::DBusMenuExporter(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
{
    registerTypes();
    // The root is watched from the start; a submenu joins when layoutOf() first lists its entries.
    watch(menu);
}

DBusMenuExporter::~DBusMenuExporter()
{
    for (const QPointer<QMenu> &menu : std::as_const(m_watched)) {
        // A submenu may have been deleted before the exporter, which leaves its pointer null.
        if (menu)
            menu->removeEventFilter(this);
    }
}

void DBusMenuExporter::registerTypes()
{
    qDBusRegisterMetaType<DBusMenuItem>();
    qDBusRegisterMetaType<DBusMenuItemList>();
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<DBusMenuEventList>();
}

// Works on the text before the first tab, one character at a time. For example "&Feed && play\tF2"
// gives "_Feed & play". A lone "&" at the very end marks no letter and is dropped.
QString DBusMenuExporter::dbusMenuLabel(const QString &text)
{
    // What follows a tab is the shortcut QMenu shows at the right, not part of the label.
    const QString shown = text.section(QLatin1Char('\t'), 0, 0);
    QString label;
    label.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c == QLatin1Char('_')) {
            label += QStringLiteral("__");
        } else if (c == QLatin1Char('&')) {
            // The pair is tested before the single mark, and the extra step of i passes over its
            // second half, which would otherwise be read as a mnemonic.
            if (i + 1 < shown.size() && shown.at(i + 1) == QLatin1Char('&')) {
                label += QLatin1Char('&');
                ++i;
            } else if (i + 1 < shown.size()) {
                label += QLatin1Char('_');
            }
        } else {
            label += c;
        }
    }
    return label;
}

QString DBusMenuExporter::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

// Gives an action its id the first time it is asked for. Counting starts at 1, because 0 stands
// for the root menu, and a number is not handed out again after its action is gone.
int DBusMenuExporter::idOf(QAction *action)
{
    const auto known = m_ids.constFind(action);
    if (known != m_ids.cend())
        return *known;
    const int id = ++m_lastId;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    // m_ids is keyed by address, so the entry must go with the action: a later action allocated at
    // the same address would otherwise inherit the old id. The pointer serves here as a key and is
    // not dereferenced.
    connect(action, &QObject::destroyed, this, [this, action, id] {
        m_ids.remove(action);
        m_actions.remove(id);
    });
    return id;
}

QAction *DBusMenuExporter::actionOf(int id) const
{
    return m_actions.value(id);
}

// Null has two meanings, an unknown id or an entry without a submenu; callers that must tell them
// apart ask actionOf() as well.
QMenu *DBusMenuExporter::menuOf(int id) const
{
    if (id == 0)
        return m_menu;
    QAction *action = actionOf(id);
    return action ? action->menu() : nullptr;
}

// Searches the watched menus, which are the root and the submenus whose entries layoutOf() has
// listed.
QMenu *DBusMenuExporter::menuHolding(QAction *action) const
{
    for (const QPointer<QMenu> &menu : m_watched) {
        if (menu && menu->actions().contains(action))
            return menu;
    }
    return nullptr;
}

void DBusMenuExporter::watch(QMenu *menu)
{
    if (!menu || m_watched.contains(menu))
        return;
    m_watched.append(menu);
    menu->installEventFilter(this);
}

// An unknown id yields an empty map, which GetProperty() turns into an error. A separator has no
// more than "visible" and "type".
QVariantMap DBusMenuExporter::propertiesOf(int id) const
{
    if (id == 0)
        return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
    const QAction *action = actionOf(id);
    if (!action)
        return {};
    QVariantMap properties{{QStringLiteral("visible"), action->isVisible()}};
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        return properties;
    }
    properties.insert(QStringLiteral("label"), dbusMenuLabel(action->text()));
    properties.insert(QStringLiteral("enabled"), action->isEnabled());
    if (action->isCheckable()) {
        const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
        properties.insert(QStringLiteral("toggle-type"),
                          radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
        properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
    }
    if (action->menu())
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    if (!action->icon().isNull() && action->isIconVisibleInMenu()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Drawn at a pixel ratio of 1.0, so the size asked for is 16 by 16 pixels whatever the
        // screen's scaling.
        action->icon().pixmap(QSize(16, 16), 1.0).save(&buffer, "PNG");
        properties.insert(QStringLiteral("icon-data"), png);
    }
    return properties;
}

// A depth of 0 gives the entry alone, 1 adds its direct children, and a negative depth goes down
// the whole tree. From the root with depth 2, children are built with 1 and grandchildren with 0,
// where the descent stops. An empty propertyNames keeps every property.
DBusMenuLayoutItem DBusMenuExporter::layoutOf(int id, int depth, const QStringList &propertyNames)
{
    DBusMenuLayoutItem item;
    item.id = id;
    item.properties = propertiesOf(id);
    if (!propertyNames.isEmpty()) {
        for (auto it = item.properties.begin(); it != item.properties.end();) {
            if (propertyNames.contains(it.key()))
                ++it;
            else
                it = item.properties.erase(it);
        }
    }
    QMenu *menu = menuOf(id);
    if (!menu || depth == 0)
        return item;
    // Watched before its entries are handed out, so that a later change to them raises the
    // revision.
    watch(menu);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        item.children.append(layoutOf(idOf(action), depth < 0 ? -1 : depth - 1, propertyNames));
    return item;
}

// On the bus the return value is the first output and layout the second. After an error reply, Qt
// does not send the returned value.
uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &layout)
{
    if (parentId != 0 && !actionOf(parentId)) {
        sendErrorReply(errorName, QStringLiteral("No menu entry %1").arg(parentId));
        return 0;
    }
    layout = layoutOf(parentId, recursionDepth, propertyNames);
    return m_revision;
}

QList<DBusMenuItem> DBusMenuExporter::GetGroupProperties(const QList<int> &ids,
                                                         const QStringList &propertyNames)
{
    DBusMenuItemList items;
    for (int id : ids) {
        // Unknown ids are passed over, so the answer may be shorter than the list asked for.
        if (id != 0 && !actionOf(id))
            continue;
        // Depth 0 reuses the filtering by name without building children.
        DBusMenuLayoutItem item = layoutOf(id, 0, propertyNames);
        items.append({item.id, item.properties});
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    const QVariantMap properties = propertiesOf(id);
    if (!properties.contains(name)) {
        sendErrorReply(errorName, QStringLiteral("No property %1 on entry %2").arg(name).arg(id));
        return QDBusVariant(QVariant(0));
    }
    return QDBusVariant(properties.value(name));
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &data,
                             uint timestamp)
{
    Q_UNUSED(data);
    Q_UNUSED(timestamp);
    if (!handleEvent(id, eventId))
        sendErrorReply(errorName, QStringLiteral("No menu entry %1").arg(id));
}

QList<int> DBusMenuExporter::EventGroup(const QList<DBusMenuEvent> &events)
{
    QList<int> unknown;
    for (const DBusMenuEvent &event : events) {
        if (!handleEvent(event.id, event.eventId))
            unknown.append(event.id);
    }
    return unknown;
}

// True means that the id is known, not that anything was done: events other than "clicked", and a
// click on the root, are accepted without effect.
bool DBusMenuExporter::handleEvent(int id, const QString &eventId)
{
    if (id != 0 && !actionOf(id))
        return false;
    if (eventId == QStringLiteral("clicked") && id != 0) {
        // From the event loop: the action's handler may wait in a message box of its own,
        // and the panel should have its answer long before that.
        QMetaObject::invokeMethod(
            this, [this, action = QPointer<QAction>(actionOf(id))] { click(action); },
            Qt::QueuedConnection);
    }
    return true;
}

// The checks are made here, not when the event arrives, because the action may have been deleted,
// disabled or hidden while the call was queued. An entry that opens a submenu is not triggered.
void DBusMenuExporter::click(const QPointer<QAction> &action)
{
    if (!action || action->isSeparator() || action->menu() || !action->isEnabled() ||
        !action->isVisible())
        return;
    // An entry taken out of the menu since the panel drew it is not there to click. The
    // menu passes the trigger on as its own triggered(), as for a click in it.
    const QMenu *holder = menuHolding(action);
    if (!holder || !holder->isEnabled())
        return;
    action->trigger();
}

// The menu's directly connected handlers run inside the emit, and their changes reach
// layoutChanged() through the event filter at once. If the revision was 7 and a handler changes
// three entries, it is 10 afterwards and the answer is true. An entry without a submenu gives
// false, with no error.
bool DBusMenuExporter::AboutToShow(int id)
{
    QMenu *menu = menuOf(id);
    if (!menu) {
        if (id != 0 && !actionOf(id))
            sendErrorReply(errorName, QStringLiteral("No menu entry %1").arg(id));
        return false;
    }
    const uint before = m_revision;
    emit menu->aboutToShow();
    return m_revision != before;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    QList<int> updatesNeeded;
    for (int id : ids) {
        QMenu *menu = menuOf(id);
        if (!menu) {
            // An existing entry without a submenu goes in neither list; idErrors takes just the
            // ids that name no entry.
            if (id != 0 && !actionOf(id))
                idErrors.append(id);
            continue;
        }
        const uint before = m_revision;
        emit menu->aboutToShow();
        // Compared for each id separately, so a change made for one menu is not credited to the
        // next.
        if (m_revision != before)
            updatesNeeded.append(id);
    }
    return updatesNeeded;
}

bool DBusMenuExporter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        layoutChanged();
        break;
    default:
        break;
    }
    // The base class returns false, so the menu still receives the event.
    return QObject::eventFilter(watched, event);
}

void DBusMenuExporter::layoutChanged()
{
    // Raised at once, before the early return, since AboutToShow() compares revisions without
    // waiting for the signal.
    ++m_revision;
    if (m_updatePending)
        return;
    // One signal for a burst of changes, such as an aboutToShow that sets every entry.
    m_updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the emit, so that a change made by a receiver of the signal queues
            // another one. The revision is read at this point: three changes starting from 4 send
            // a single signal with 7. Parent 0 names the root, so the whole layout counts as
            // changed.
            m_updatePending = false;
            emit LayoutUpdated(m_revision, 0);
        },
        Qt::QueuedConnection);
}
