// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/blocksgame.h"

#include "clockwork/timer.h"
#include "games/blockorders.h"
#include "pet/pet.h"
#include "widgetkit/announcer.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {
// The letter on a block, which is also what the player types: the same in every language.
QString blockLetter(int block)
{
    return QString(QChar(char16_t(u'A' + block - 1)));
}

QString blockName(int block)
{
    //: A lettered block, for screen readers; %1 is its letter, A to F.
    return QCoreApplication::translate("BlocksGame", "block %1").arg(blockLetter(block));
}
} // namespace

BlocksGame::BlocksGame(WindowRegistry &windows, Host &host, Clock &clock, Pet &pet)
    : GameWindow(windows, host, pet)
{
    //: Window title.
    applyGameDesign(tr("The Blocks Game"), 3660, 2460);

    constexpr std::array pictures{Picture::BlockA, Picture::BlockB, Picture::BlockC,
                                  Picture::BlockD, Picture::BlockE, Picture::BlockF};
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        m_blocks[i] =
            placePicture(QStringLiteral("img%1").arg(i + 1), at(120 + 600 * int(i), 240, 480, 480),
                         pictures[i], blockName(int(i) + 1));
    }

    auto *frame1 = place(new QGroupBox(tr("Type your answer here!!")), QStringLiteral("Frame1"),
                         at(0, 960, 3615, 735));
    m_txtAnswer =
        place(new QLineEdit, QStringLiteral("txtAnswer"), at(120, 240, 3375, 375), frame1);
    m_txtAnswer->setEnabled(false);

    for (std::size_t i = 0; i < m_timGame.size(); ++i) {
        m_timGame[i] = new Timer(clock, QStringLiteral("timGame%1").arg(i + 1), 500, this);
        connect(m_timGame[i], &Timer::timeout, this, [this, i] { displayTick(int16_t(i + 1)); });
    }

    placeStart({0, 1920});
    //: Button that hands in the typed answer; little room.
    m_cmdFinish = place(new QPushButton(tr("FINISH")), QStringLiteral("cmdFinish"),
                        at(1320, 1920, 1000, 510));
    m_cmdFinish->hide();
    connect(m_cmdFinish, &QPushButton::clicked, this, &BlocksGame::cmdFinish_Click);
    placeDone({2640, 1920});
    m_announcer = new Announcer(clientArea());
}

void BlocksGame::Form_Load()
{
    GameWindow::Form_Load();
    for (QLabel *block : m_blocks)
        block->hide();
    pet().stopClockwork();
}

void BlocksGame::Form_Unload()
{
    // Left stopped, the pet would never ask for anything or move again in this run.
    pet().resumeClockwork();
    GameWindow::Form_Unload();
}

void BlocksGame::cmdStart_Click()
{
    startTurnTimer();
    m_cmdFinish->show();
}

void BlocksGame::startTurnTimer()
{
    if (blockOrderOf(turn()))
        m_timGame[turn() - 1]->setEnabled(true);
}

void BlocksGame::displayTick(int16_t timerTurn)
{
    // Each block is heard as it appears, with those before it: a screen reader cuts a
    // sentence short when the next comes, half a second later, so the last one says them all.
    const BlockOrder &order = *blockOrderOf(timerTurn);
    for (std::size_t shown = 0; shown < order.blocks.size(); ++shown) {
        QLabel *block = m_blocks[order.blocks[shown] - 1];
        if (block->isHidden()) {
            block->show();
            // The tree lists the blocks left to right; each name keeps its place in the order.
            //: A block that has appeared, for screen readers; %1 is its letter, A to F, and
            //: %2 its place in the order the blocks appeared in.
            block->setAccessibleName(
                tr("block %1, shown %2 of 6")
                    .arg(blockLetter(order.blocks[shown]), QString::number(shown + 1)));
            //: Announced as each block appears; %1 lists the letters so far, such as "A, E, C".
            m_announcer->announce(tr("Blocks shown: %1").arg(spokenLetters(order, shown + 1)));
            return;
        }
    }
    if (!m_txtAnswer->isEnabled()) {
        //: Announced once all six blocks have appeared; %1 lists their letters, such as
        //: "A, E, C, F, D, B". The second sentence is the caption of the answer box.
        m_announcer->announce(tr("Blocks shown: %1. Type your answer here!!")
                                  .arg(spokenLetters(order, order.blocks.size())));
    }
    m_txtAnswer->setEnabled(true);
    m_timGame[timerTurn - 1]->setEnabled(false);
}

QString BlocksGame::spokenLetters(const BlockOrder &order, std::size_t count)
{
    QStringList letters;
    for (std::size_t i = 0; i < count; ++i)
        letters.append(QChar(char16_t(order.answer[i])));
    return letters.join(QStringLiteral(", "));
}

void BlocksGame::cmdFinish_Click()
{
    if (const BlockOrder *order = blockOrderOf(turn()))
        checkAnswer(*order);
}

void BlocksGame::checkAnswer(const BlockOrder &order)
{
    const QString answer = m_txtAnswer->text();
    const QString capitals = QLatin1String(order.answer);
    const bool right = answer == capitals || answer == capitals.toLower();

    if (!tell(right ? tr("Correct!!") : tr("Wrong Answer")))
        return;
    if (right)
        pet().winGame();
    enableDone();
}
