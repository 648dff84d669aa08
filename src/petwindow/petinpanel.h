// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Pet;
class PanelItem;
class QAction;
class QMenu;
class QWidget;
class Waits;
class WindowRegistry;
enum class Picture;

// The pet in the desktop's panel while the player wants it there: its picture, the pet
// window's caption, what it asks (or that it asks nothing), whether it sleeps and whether it
// is near its death; the title alone also tells the request and the danger. Its status asks
// for attention while a request stands. Its menu brings the pet forward, offers the player's
// choices and ends the program; a click on it brings the pet forward too. It goes as the pet
// starts dying.
class PetInPanel : public QObject
{
    Q_OBJECT
public:
    // choices: the pet window's choice items, offered in the panel's menu as they are.
    PetInPanel(WindowRegistry &windows, Waits &waits, Pet &pet, QWidget *petWindow,
               const QList<QAction *> &choices);
    ~PetInPanel() override;

    // The pet as the pet window shows it. menuName is its name as a menu item takes it, empty
    // for a pet without one.
    void showPet(const QString &caption, const QString &name, const QString &menuName,
                 const Picture *picture);
    // Follows the player's choice; nothing is shown after the pet's death.
    void setShown(bool shown);

    // Its menu emits aboutToShow before the panel shows it, as the choices need.
    QMenu *menu() const { return m_menu; }

    void bringPetForward();
    // Ends the program as closing the pet window does, once no handler waits any more.
    void exitProgram();

private:
    void showState();
    QString title(const QString &request, const QString &warning) const;

    WindowRegistry &m_windows;
    Waits &m_waits;
    Pet &m_pet;
    QWidget *m_petWindow;
    QMenu *m_menu;
    QAction *m_bringForward;
    PanelItem *m_item = nullptr;
    // The pet's picture, drawn into the icons only once the item is shown.
    std::optional<Picture> m_picture;
    QIcon m_icon;
    QIcon m_requestIcon;
    QIcon m_dangerIcon;
    QString m_caption;
    QString m_name;
    bool m_shown = false;
};
