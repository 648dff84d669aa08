// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/outcome.h"
#include "widgetkit/form.h"

#include <QPoint>

class Pet;
class QPushButton;

// What the six toy games share: the turn counter read at load, START and DONE, the
// reporting of a result, the "Instructions" menu and the way back to the pet window.
class GameWindow : public Form
{
    Q_OBJECT
public:
    GameWindow(Program &program, Pet &pet);

    void Form_Load() override;
    void Form_Unload() override;

    virtual void cmdStart_Click() = 0;
    void cmdDone_Click();
    void mnuInt_Click();

protected:
    // A game window's design: its caption, client area (twips) and where it opens.
    void applyGameDesign(const QString &caption, int clientWidth, int clientHeight,
                         Placement placement = Placement::Centred);
    // START and DONE at their design places (twips), 1000 x 510 each.
    void placeStart(QPoint designAt);
    void placeDone(QPoint designAt);

    int16_t turn() const;
    Pet &pet() const { return m_pet; }
    // Shows a message and waits for OK; false when this window was closed meanwhile.
    bool tell(const QString &text);
    // The message, then DONE enabled, then on a win the pet's request answered.
    void report(Outcome outcome, const QString &winText, const QString &lossText);
    void enableDone();
    QPushButton *m_cmdDone = nullptr;

private:
    Pet &m_pet;
};
