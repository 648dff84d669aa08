// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/gamewindow.h"

#include "petwindow/frmmain.h"
#include "record/counter.h"
#include "record/petrecord.h"
#include "toolkit/program.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace {
const QString turnKey = QStringLiteral("intCounter5");
// "7" is stored after the sixth turn; the next game plays the first again.
constexpr int16_t turnAfterCycle = 7;
} // namespace

GameWindow::GameWindow(Program &program)
    : Form(program)
{
    auto *mnuInt = new QAction(QStringLiteral("Instructions"), this);
    mnuInt->setObjectName(QStringLiteral("mnuInt"));
    connect(mnuInt, &QAction::triggered, this, &GameWindow::mnuInt_Click);
    menuBar()->addAction(mnuInt);
}

void GameWindow::applyGameDesign(const QString &caption, int clientWidth, int clientHeight,
                                 Placement placement)
{
    applyDesign({.caption = caption,
                 .border = Border::FixedSingle,
                 .clientWidth = clientWidth,
                 .clientHeight = clientHeight,
                 .placement = placement,
                 .escapeCloses = true});
}

void GameWindow::placeStart(QPoint designAt)
{
    auto *cmdStart = place(new QPushButton(QStringLiteral("START")), QStringLiteral("cmdStart"),
                           at(designAt.x(), designAt.y(), 1000, 510));
    connect(cmdStart, &QPushButton::clicked, this, &GameWindow::cmdStart_Click);
}

void GameWindow::placeDone(QPoint designAt)
{
    m_cmdDone = place(new QPushButton(QStringLiteral("DONE")), QStringLiteral("cmdDone"),
                      at(designAt.x(), designAt.y(), 1000, 510));
    m_cmdDone->setEnabled(false);
    connect(m_cmdDone, &QPushButton::clicked, this, &GameWindow::cmdDone_Click);
}

void GameWindow::Form_Load()
{
    int16_t &turn = program().counters().turn;
    turn = program().record().counter(turnKey);
    if (turn == turnAfterCycle) {
        turn = 1;
        program().record().saveCounter(turnKey, turn);
    }
}

void GameWindow::Form_Unload()
{
    // Only a pet window that is still loaded comes back; one closed meanwhile (the pet's
    // death closes every window) must not be loaded afresh on an erased record.
    if (program().windows().find(QStringLiteral("frmMain")))
        program().windows().show(QStringLiteral("frmMain"));
}

void GameWindow::cmdDone_Click()
{
    int16_t &turn = program().counters().turn;
    turn = addSaturating(turn, 1);
    program().record().saveCounter(turnKey, turn);
    program().windows().unload(this);
}

void GameWindow::mnuInt_Click()
{
    program().windows().show(QStringLiteral("frmInt"));
}

int16_t GameWindow::turn() const
{
    return program().counters().turn;
}

void GameWindow::report(Outcome outcome, const QString &winText, const QString &lossText)
{
    if (outcome == Outcome::None)
        return;
    if (!tell(outcome == Outcome::Win ? winText : lossText))
        return;
    enableDone();
    if (outcome == Outcome::Win)
        answerPlayRequest();
}

bool GameWindow::tell(const QString &text)
{
    const QPointer<GameWindow> self(this);
    program().message(text);
    // Timers run while the box waits; one of them may have closed this window.
    return self && !isUnloading();
}

void GameWindow::enableDone()
{
    m_cmdDone->setEnabled(true);
}

void GameWindow::answerPlayRequest()
{
    if (auto *frmMain = program().windows().find<FrmMain>(QStringLiteral("frmMain")))
        frmMain->setNeed(QString());
}
