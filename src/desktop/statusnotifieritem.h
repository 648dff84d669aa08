// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class QIcon;

// (iiay): one size of an icon, ARGB32 in network byte order, as StatusNotifierItem carries it.
struct StatusNotifierPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
    friend bool operator==(const StatusNotifierPixmap &, const StatusNotifierPixmap &) = default;
};
using StatusNotifierPixmaps = QList<StatusNotifierPixmap>;

// (sa(iiay)ss): the icon name and pixmaps shown in the tooltip, its title and its text.
struct StatusNotifierToolTip {
    QString iconName;
    StatusNotifierPixmaps icon;
    QString title;
    QString description;
    friend bool operator==(const StatusNotifierToolTip &, const StatusNotifierToolTip &) = default;
};

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &toolTip);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &toolTip);

Q_DECLARE_METATYPE(StatusNotifierPixmap)
Q_DECLARE_METATYPE(StatusNotifierToolTip)

// The object a StatusNotifierItem host reads at /StatusNotifierItem: what the item shows and
// the player's clicks on it, which it passes on through its own signals for the event loop.
// Each New… signal goes out only when its value has really changed.
class StatusNotifierItem : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ noIconName)
    Q_PROPERTY(StatusNotifierPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noIconName)
    Q_PROPERTY(StatusNotifierPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ noIconName)
    Q_PROPERTY(StatusNotifierPixmaps AttentionIconPixmap READ attentionIconPixmap)
    Q_PROPERTY(QString AttentionMovieName READ noIconName)
    Q_PROPERTY(QString IconThemePath READ noIconName)
    // What a screen reader says for the item; GNOME's AppIndicator extension reads both.
    Q_PROPERTY(QString IconAccessibleDesc READ accessibleDescription)
    Q_PROPERTY(QString AttentionAccessibleDesc READ accessibleDescription)
    Q_PROPERTY(StatusNotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    StatusNotifierItem(const QString &id, const QDBusObjectPath &menu, QObject *parent = nullptr);

    // Once a process, before an item is put on a bus or read from one.
    static void registerTypes();
    // The icon in the sizes panels draw (16 to 64 pixels), each size once.
    static StatusNotifierPixmaps pixmapsOf(const QIcon &icon);
    // Plain text as both kinds of host show it as such: see the .cpp.
    static QString toolTipText(const QString &title);
    static QString toolTipText(const QStringList &lines);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_id; }
    QString title() const { return m_title; }
    QString status() const { return m_status; }
    int windowId() const { return 0; }
    QString noIconName() const { return {}; }
    StatusNotifierPixmaps iconPixmap() const { return m_icon; }
    StatusNotifierPixmaps noPixmaps() const { return {}; }
    StatusNotifierPixmaps attentionIconPixmap() const { return m_attentionIcon; }
    StatusNotifierToolTip toolTip() const { return m_toolTip; }
    QString accessibleDescription() const { return m_accessibleDescription; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return m_menu; }

    void setTitle(const QString &title);
    void setIcon(const StatusNotifierPixmaps &icon);
    void setAttentionIcon(const StatusNotifierPixmaps &icon);
    void setToolTip(const QString &title, const QString &description);
    // Hosts read the icons' descriptions again as an icon changes: NewIcon and
    // NewAttentionIcon tell them.
    void setAccessibleDescription(const QString &description);
    void setNeedsAttention(bool needsAttention);

public slots:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString &orientation);
    // KDE Plasma's: the desktop's activation token for the Activate that follows.
    Q_SCRIPTABLE void ProvideXdgActivationToken(const QString &token);

signals:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewAttentionIcon();
    Q_SCRIPTABLE void NewOverlayIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString &status);

    // Not on the bus: the player's clicks, for the program.
    void activateRequested();
    void contextMenuRequested(const QPoint &at);

private:
    QString m_id;
    QDBusObjectPath m_menu;
    QString m_title;
    QString m_status = QStringLiteral("Active");
    StatusNotifierPixmaps m_icon;
    StatusNotifierPixmaps m_attentionIcon;
    StatusNotifierToolTip m_toolTip;
    QString m_accessibleDescription;
};
