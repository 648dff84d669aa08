// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "petwindow/needschedule.h"
#include "toolkit/form.h"

#include <QPoint>

#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class PictureButton;
struct CareButton;

// The pet window: the pet walking about its play pen, the pending request, the four care
// buttons and the menus to the side windows. It is loaded once per run and only hidden
// while a side or game window is in front, so its timers keep running behind them.
class FrmMain : public Form
{
    Q_OBJECT
public:
    explicit FrmMain(Program &program);

    void Form_Load() override;

    // The need label: the request that stands, or the empty text when none does.
    QString need() const;
    void setNeed(const QString &text);

    // The blocks game stops the schedule and the walk while it is open and starts them
    // again when it closes.
    void stopScheduleAndWalk();
    void resumeScheduleAndWalk();

    // The pet picture's left and top in twips, exactly as last set.
    QPoint petPosition() const { return {m_petLeft, m_petTop}; }
    void movePet(int left, int top);

    void timCounter_Timer();
    void timFeed_Timer() { needTimerTick(Need::Feed); }
    void timClean_Timer() { needTimerTick(Need::Clean); }
    void timPlay_Timer() { needTimerTick(Need::Play); }
    void timSick_Timer() { needTimerTick(Need::Sick); }
    void timMover_Timer();

    void cmdFeed_Click();
    void cmdPlay_Click();
    void cmdClean_Click();
    void cmdSick_Click();

    void mnuPetstat_Click();
    void intInt_Click();
    void mnuResetpet_Click();
    void mnuAboutMox_Click();

private:
    void buildMenus();
    QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption,
                         const QString &window, void (FrmMain::*handler)());
    void enableMenuItems();
    void openSideWindow(const QString &window);

    void ShowPetPicture();
    bool PostSickNeed();
    void announceRequest();
    void PetDies();
    void OpenToyGame();
    void needTimerTick(Need need);
    void careClick(const CareButton &button);
    Timer *needTimer(Need need) const;

    // After a yield or a message box: false when the pet died or the window is being
    // unloaded meanwhile, so the handler must not touch the record any more.
    bool yieldAndCarryOn();
    bool messageAndCarryOn(const QString &text);

    QGroupBox *fraPlayPen;
    QFrame *Picture1;
    QLabel *imgPet;
    PictureButton *cmdFeed;
    PictureButton *cmdPlay;
    PictureButton *cmdClean;
    PictureButton *cmdSick;
    QGroupBox *fraNeed;
    QLabel *lblNeed;
    QLabel *imgNeed1;
    QLabel *imgNeed2;
    Timer *timCounter;
    Timer *timFeed;
    Timer *timClean;
    Timer *timPlay;
    Timer *timSick;
    Timer *timMover;
    QList<std::pair<QAction *, QString>> m_menuWindows;

    QString m_name;
    QString m_town;
    int m_petLeft;
    int m_petTop;
    // Set when the death message opens; timer ticks that Qt runs while it waits do nothing.
    bool m_dying = false;
};
