// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/clickablelabel.h"
#include "pet/gameoutcome.h"
#include "widgetkit/form.h"
#include "widgetkit/pictures.h"

#include <QFont>
#include <QMap>
#include <QPoint>

#include <functional>
#include <span>
#include <variant>

class Host;
class Pet;
class QPushButton;

// What the six toy games share: the turn counter read at load, START and DONE, the
// reporting of a result, the "Instructions" menu and the way back to the pet window.
class GameWindow : public Form
{
    Q_OBJECT
public:
    GameWindow(WindowRegistry &windows, Host &host, Pet &pet);

    void Form_Load() override;
    void Form_Unload() override;

    // The game's picture shows and every choice becomes usable; the blocks game has its own.
    virtual void cmdStart_Click();
    void cmdDone_Click();
    void showInstructions();

protected:
    // One choice as its game's table lists it.
    struct Choice {
        int choice; // its number in the outcome pattern; START goes through them by it
        const char *name;
        int left, top;                            // twips
        std::variant<Picture, const char *> face; // a picture, or a caption in the look's font
        const char *accessibleName;               // marked for translation in its game's context
    };
    // What all the choices of one game share.
    struct ChoiceLook {
        int width = 0, height = 0;     // twips
        bool hiddenUntilStart = false; // out of sight until START, not greyed
        QWidget *parent = nullptr;
        QFont captionFont = QFont();
    };

    // A game window's layout: its caption, client area (twips) and where it opens.
    void applyGameDesign(const QString &caption, int clientWidth, int clientHeight,
                         Placement placement = Placement::Centred);
    // START and DONE at their places (twips), 1000 x 510 each.
    void placeStart(QPoint designAt);
    void placeDone(QPoint designAt);
    // A picture that takes no clicks.
    QLabel *placePicture(const QString &name, QRect designTwips, Picture picture,
                         const QString &accessibleName, QWidget *parent = nullptr);
    // The game's own picture (the die, the ball), hidden until START.
    void placeGamePicture(const QString &name, QRect designTwips, Picture picture,
                          const QString &accessibleName, QWidget *parent = nullptr);
    // The choices in the order of the table, each unusable until START; a click on one calls
    // choose with its number.
    void placeChoices(std::span<const Choice> table, const ChoiceLook &look,
                      const std::function<void(int)> &choose);

    int16_t turn() const;
    Pet &pet() const { return m_pet; }
    // Shows a message and waits for OK; false when this window was closed meanwhile.
    bool tell(const QString &text);
    // The message, then DONE enabled, then on a win the pet's request answered.
    void report(Outcome outcome, const QString &winText, const QString &lossText);
    void enableDone();
    QPushButton *m_cmdDone = nullptr;

private:
    ClickableLabel *placeChoice(int choice, const QString &name, QRect designTwips,
                                const std::variant<Picture, const char *> &face,
                                const QString &accessibleName, const ChoiceLook &look);
    // Before START a choice is greyed, or out of sight where the game's look says so.
    void setUsable(ClickableLabel *choice, bool usable);

    Host &m_host;
    Pet &m_pet;
    QLabel *m_gamePicture = nullptr;
    QMap<int, ClickableLabel *> m_choices;
    bool m_choicesHidden = false;
};
