// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/frmblocks.h"

#include "games/blockorders.h"
#include "pet/pet.h"
#include "toolkit/pictures.h"
#include "toolkit/program.h"
#include "toolkit/timer.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmBlocks::FrmBlocks(Program &program, Pet &pet)
    : GameWindow(program, pet)
{
    applyGameDesign(QStringLiteral("The Blocks Game"), 3660, 2460);

    constexpr std::array pictures{Picture::BlockA, Picture::BlockB, Picture::BlockC,
                                  Picture::BlockD, Picture::BlockE, Picture::BlockF};
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        auto *img = place(new QLabel, QStringLiteral("img%1").arg(i + 1),
                          at(120 + 600 * int(i), 240, 480, 480));
        img->setPixmap(Pictures::pixmap(pictures[i]));
        img->setAccessibleName(QStringLiteral("block ") + QChar(char16_t(u'A' + i)));
        m_blocks[i] = img;
    }

    auto *frame1 = place(new QGroupBox(QStringLiteral("Type your answer here!!")),
                         QStringLiteral("Frame1"), at(0, 960, 3615, 735));
    m_txtAnswer =
        place(new QLineEdit, QStringLiteral("txtAnswer"), at(120, 240, 3375, 375), frame1);
    m_txtAnswer->setEnabled(false);

    const std::array<void (FrmBlocks::*)(), 6> ticks{
        &FrmBlocks::timGame1_Timer, &FrmBlocks::timGame2_Timer, &FrmBlocks::timGame3_Timer,
        &FrmBlocks::timGame4_Timer, &FrmBlocks::timGame5_Timer, &FrmBlocks::timGame6_Timer};
    for (std::size_t i = 0; i < m_timGame.size(); ++i) {
        m_timGame[i] = addTimer(QStringLiteral("timGame%1").arg(i + 1), 500);
        connect(m_timGame[i], &Timer::timeout, this, ticks[i]);
    }

    placeStart({0, 1920});
    m_cmdFinish = place(new QPushButton(QStringLiteral("FINISH")), QStringLiteral("cmdFinish"),
                        at(1320, 1920, 1000, 510));
    m_cmdFinish->hide();
    connect(m_cmdFinish, &QPushButton::clicked, this, &FrmBlocks::cmdFinish_Click);
    placeDone({2640, 1920});
}

void FrmBlocks::Form_Load()
{
    GameWindow::Form_Load();
    for (QLabel *block : m_blocks)
        block->hide();
    pet().stopClockwork();
}

void FrmBlocks::Form_Unload()
{
    // Left stopped, the pet would never ask for anything or move again in this run.
    pet().resumeClockwork();
    GameWindow::Form_Unload();
}

void FrmBlocks::cmdStart_Click()
{
    StartTurnTimer();
    m_cmdFinish->show();
}

void FrmBlocks::StartTurnTimer()
{
    if (blockOrderOf(turn()))
        m_timGame[turn() - 1]->setEnabled(true);
}

void FrmBlocks::displayTick(int16_t timerTurn)
{
    for (int block : blockOrderOf(timerTurn)->blocks) {
        if (m_blocks[block - 1]->isHidden()) {
            m_blocks[block - 1]->show();
            return;
        }
    }
    m_txtAnswer->setEnabled(true);
    m_timGame[timerTurn - 1]->setEnabled(false);
}

void FrmBlocks::cmdFinish_Click()
{
    if (const BlockOrder *order = blockOrderOf(turn()))
        CheckAnswer(*order);
}

void FrmBlocks::CheckAnswer(const BlockOrder &order)
{
    const QString answer = m_txtAnswer->text();
    const QString capitals = QLatin1String(order.answer);
    const bool right = answer == capitals || answer == capitals.toLower();

    if (!tell(right ? QStringLiteral("Correct!!") : QStringLiteral("Wrong Answer")))
        return;
    if (right)
        pet().winGame();
    enableDone();
}
