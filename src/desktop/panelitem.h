// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMenu;

// The program's item in the desktop's panel. Spoken as a StatusNotifierItem on the session bus
// where a StatusNotifierItem host runs (KDE Plasma, GNOME with its AppIndicator extension,
// Xfce, Cinnamon, MATE, LXQt, waybar), with its menu exported as com.canonical.dbusmenu; shown
// by Qt's XEmbed tray icon where no such host runs but an XEmbed tray does. It follows a host
// that comes or goes while it is shown. Nothing waits on the bus: every call is asynchronous,
// and without a bus or a panel the item is simply not seen.
class PanelItem : public QObject
{
    Q_OBJECT
public:
    enum class Status { Active, NeedsAttention };
    enum class Shown { Nowhere, StatusNotifierItem, XEmbedTray };
    Q_ENUM(Shown)

    // Opens a connection of its own, under this name, to the bus where the panel is.
    using BusOpener = std::function<QDBusConnection(const QString &connectionName)>;
    // The desktop's session bus.
    static BusOpener sessionBus();

    // id: the item's stable name for the desktop (the application's name). menu: what the
    // panel shows as the item's menu; not owned, it must outlive the item. Its aboutToShow is
    // emitted before a host shows it, as QMenu does before it pops up, so that its owner can
    // bring the entries up to date; its actions are triggered as a click on them would.
    // openBus: the item follows the panel on one connection, and is served on another that
    // lives as long as the item is shown; hosts drop the item as that connection ends.
    PanelItem(const QString &id, QMenu *menu, BusOpener openBus = sessionBus(),
              QObject *parent = nullptr);
    // Takes the item out of the panel.
    ~PanelItem() override;

    // Puts the item in the panel, or takes it out. Built hidden.
    void setVisible(bool visible);
    bool isVisible() const;
    // Where it stands at the moment; Nowhere while hidden or while no panel shows it:
    // StatusNotifierItem once the watcher has listed it, XEmbedTray while Qt's tray icon is up
    // and an XEmbed tray is there (a tray that starts later takes the icon up without a
    // shownChanged).
    Shown shown() const;

    void setTitle(const QString &title);
    // The icon while the status is Active, and the one while it is NeedsAttention (the XEmbed
    // tray, which has no status, shows the one the status calls for).
    void setIcon(const QIcon &icon);
    void setAttentionIcon(const QIcon &icon);
    // Plain text: whatever markup the host reads is escaped by the item. Lines are shown one
    // below the other under the title. On the bus '<', '>' and '&' go as look-alikes (‹ › ＆)
    // and line breaks inside a line as spaces, the one form KDE and the Pango hosts both
    // show as written.
    void setToolTip(const QString &title, const QStringList &lines);
    void setStatus(Status status);

signals:
    // The player clicked the item (its primary activation).
    void activated();
    // shown() has changed: a panel has taken the item up, or let it go.
    void shownChanged(PanelItem::Shown shown);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
