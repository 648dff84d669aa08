// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QAction;
class QMenu;

// The types com.canonical.dbusmenu speaks in, with their marshalling, for the exporter and for
// whoever reads a menu back.
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemList = QList<DBusMenuItem>;

// (ia{sv}av): an entry, its properties and its children, each child in a variant of its own.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event);

Q_DECLARE_METATYPE(DBusMenuItem)
Q_DECLARE_METATYPE(DBusMenuLayoutItem)
Q_DECLARE_METATYPE(DBusMenuEvent)

// A QMenu's entries as com.canonical.dbusmenu, for a panel that draws the menu itself. Ids
// stay with an action for its life; every added, removed or changed action raises the layout's
// revision. A click from the panel triggers the action from the event loop, as a click in the
// menu would, and only while it is enabled and visible; AboutToShow emits the menu's own
// aboutToShow first, so that its owner brings the entries up to date as before a popup.
class DBusMenuExporter : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    // menu: not owned; it must outlive the exporter.
    explicit DBusMenuExporter(QMenu *menu, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    // Once a process, before an exporter is put on a bus or a menu is read from one.
    static void registerTypes();
    // A label as dbusmenu writes it: the mnemonic's "&" becomes "_", a literal "_" is doubled.
    static QString dbusMenuLabel(const QString &text);

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }
    uint revision() const { return m_revision; }

    // The slots' types are spelled out: Qt D-Bus finds a slot's types by the names written in
    // its signature and leaves out, unexported, a slot whose type it knows by another name.
public slots:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                DBusMenuLayoutItem &layout);
    Q_SCRIPTABLE QList<DBusMenuItem> GetGroupProperties(const QList<int> &ids,
                                                        const QStringList &propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString &name);
    Q_SCRIPTABLE void Event(int id, const QString &eventId, const QDBusVariant &data,
                            uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<DBusMenuEvent> &events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

signals:
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int idOf(QAction *action);
    QAction *actionOf(int id) const;
    // The menu an id opens: the root for 0, a submenu for an action that has one.
    QMenu *menuOf(int id) const;
    QMenu *menuHolding(QAction *action) const;
    void watch(QMenu *menu);
    QVariantMap propertiesOf(int id) const;
    DBusMenuLayoutItem layoutOf(int id, int depth, const QStringList &propertyNames);
    bool handleEvent(int id, const QString &eventId);
    void click(const QPointer<QAction> &action);
    void layoutChanged();

    QPointer<QMenu> m_menu;
    QList<QPointer<QMenu>> m_watched;
    QHash<const QAction *, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_lastId = 0;
    uint m_revision = 1;
    bool m_updatePending = false;
};
