// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

#include <array>

class Announcer;
class Clock;
class QLabel;
class QLineEdit;
class QPushButton;
class Timer;
struct BlockOrder;

// The blocks game: six lettered blocks appear one by one in the turn's order, and the
// player types the letters in that order.
class BlocksGame : public GameWindow
{
    Q_OBJECT
public:
    BlocksGame(WindowRegistry &windows, Host &host, Clock &clock, Pet &pet);

    void Form_Load() override;
    void Form_Unload() override;

    void cmdStart_Click() override;
    void cmdFinish_Click();

private:
    void startTurnTimer();
    void displayTick(int16_t timerTurn);
    static QString spokenLetters(const BlockOrder &order, std::size_t count);
    void checkAnswer(const BlockOrder &order);

    std::array<QLabel *, 6> m_blocks{};
    QLineEdit *m_txtAnswer;
    std::array<Timer *, 6> m_timGame{};
    QPushButton *m_cmdFinish;
    Announcer *m_announcer;
};
