// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pet/need.h"
#include "widgetkit/form.h"

class Notices;
class Announcer;
class Host;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class Pet;
class PetInPanel;
class PictureButton;
class PlayerChoices;
class RequestNotice;
class Waits;
struct Choice;

// The pet window: the view of the pet's life. It shows the pet walking about its play pen
// and the request that stands, forwards the care buttons to the pet and opens the side and
// game windows. It is loaded once per run and only hidden while another window is in front.
class PetWindow : public Form
{
    Q_OBJECT
public:
    PetWindow(WindowRegistry &windows, PlayerChoices &choices, Host &host, Waits &waits,
              Notices &notices, Pet &pet);

    void Form_Load() override;
    void Form_Unload() override;

    void cmdFeed_Click() { careClick(Need::Feed); }
    void cmdPlay_Click() { careClick(Need::Play); }
    void cmdClean_Click() { careClick(Need::Clean); }
    void cmdSick_Click() { careClick(Need::Sick); }

    void mnuPetstat_Click();
    void openInstructions();
    void mnuResetpet_Click();
    void mnuAboutMox_Click();
    void mnuSleepAway_Click();
    void mnuStartSession_Click();
    void mnuKeepAbove_Click();
    void mnuShowInPanel_Click();

private:
    void buildMenus();
    QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption,
                         const QString &window, void (PetWindow::*handler)());
    void enableMenuItems();
    void openSideWindow(const QString &window);
    QAction *addChoiceItem(QMenu *menu, const QString &name, const QString &caption,
                           void (PetWindow::*handler)());
    void showChoices();
    void keepChoice(const Choice &choice, bool on);
    void showSleep(bool asleep);
    void showPlayPenTitle(bool asleep);

    void showPetPicture();
    void openToyGame();
    void careClick(Need need);
    void showPetAt(QPoint twips);
    void showNeed(const QString &need);

    PlayerChoices &m_choices;
    Host &m_host;
    Pet &m_pet;

    QGroupBox *fraPlayPen;
    QFrame *penArea; // "Picture1", the sunken pen the pet walks in
    QLabel *imgPet;
    PictureButton *cmdFeed;
    PictureButton *cmdPlay;
    PictureButton *cmdClean;
    PictureButton *cmdSick;
    QGroupBox *fraNeed;
    QLabel *lblNeed;
    QLabel *imgNeed1;
    QLabel *imgNeed2;
    Announcer *m_announcer;
    QList<std::pair<QAction *, QString>> m_menuWindows;
    QAction *mnuSleepAway;
    QAction *mnuStartSession;
    QAction *mnuKeepAbove;
    QAction *mnuShowInPanel;
    RequestNotice *m_notice;
    PetInPanel *m_panel;

    QString m_name;
    QString m_town;
};
