// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/gamewindow.h"

#include "clockwork/host.h"
#include "pet/pet.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

// Carries a toy game from load to the return to the pet. A subclass's constructor places choices,
// START and DONE; START makes the choices usable, and a clicked choice's number goes to the
// subclass, which hands an outcome to report. That shows the message, enables DONE and tells the
// pet of a win. DONE finishes the turn and unloads the window.
GameWindow::GameWindow(WindowRegistry &windows, Host &host, Pet &pet)
    : Form(windows)
    , m_host(host)
    , m_pet(pet)
{
    //: Menu bar item of a game window that opens the game's instructions.
    auto *mnuInt = new QAction(tr("Instructions"), this);
    mnuInt->setObjectName(QStringLiteral("mnuInt"));
    connect(mnuInt, &QAction::triggered, this, &GameWindow::showInstructions);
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
    //: Button that starts a game's turn; little room.
    auto *cmdStart = place(new QPushButton(tr("START")), QStringLiteral("cmdStart"),
                           at(designAt.x(), designAt.y(), 1000, 510));
    // cmdStart_Click is virtual, so a subclass's override answers this button too.
    connect(cmdStart, &QPushButton::clicked, this, &GameWindow::cmdStart_Click);
}

void GameWindow::placeDone(QPoint designAt)
{
    //: Button that ends a game and goes back to the pet; little room.
    m_cmdDone = place(new QPushButton(tr("DONE")), QStringLiteral("cmdDone"),
                      at(designAt.x(), designAt.y(), 1000, 510));
    // DONE stays disabled until a result has been shown and enableDone is called.
    m_cmdDone->setEnabled(false);
    connect(m_cmdDone, &QPushButton::clicked, this, &GameWindow::cmdDone_Click);
}

QLabel *GameWindow::placePicture(const QString &name, QRect designTwips, Picture picture,
                                 const QString &accessibleName, QWidget *parent)
{
    auto *img = place(new QLabel, name, designTwips, parent);
    img->setPixmap(Pictures::pixmap(picture));
    img->setAccessibleName(accessibleName);
    return img;
}

void GameWindow::placeGamePicture(const QString &name, QRect designTwips, Picture picture,
                                  const QString &accessibleName, QWidget *parent)
{
    m_gamePicture = placePicture(name, designTwips, picture, accessibleName, parent);
    m_gamePicture->hide();
}

void GameWindow::placeChoices(std::span<const Choice> table, const ChoiceLook &look,
                              const std::function<void(int)> &choose)
{
    for (const Choice &choice : table) {
        // In a subclass's constructor className already gives that subclass, say PlaneGame, which
        // must match the context its table's texts are marked with for a translation to be found.
        ClickableLabel *control = placeChoice(
            choice.choice, QLatin1String(choice.name),
            at(choice.left, choice.top, look.width, look.height), choice.face,
            QCoreApplication::translate(metaObject()->className(), choice.accessibleName), look);
        // The table may be a local array of the calling constructor, so the lambda keeps copies of
        // the number and of choose, not references.
        connect(control, &ClickableLabel::clicked, this,
                [choose, number = choice.choice] { choose(number); });
    }
}

ClickableLabel *GameWindow::placeChoice(int choice, const QString &name, QRect designTwips,
                                        const std::variant<Picture, const char *> &face,
                                        const QString &accessibleName, const ChoiceLook &look)
{
    ClickableLabel *control =
        std::holds_alternative<Picture>(face)
            ? new ClickableLabel(Pictures::pixmap(std::get<Picture>(face)), accessibleName)
            : new ClickableLabel(QLatin1String(std::get<const char *>(face)), look.captionFont,
                                 accessibleName);
    place(control, name, designTwips, look.parent);
    // Set before setUsable, which reads it to decide between hiding and disabling.
    m_choicesHidden = look.hiddenUntilStart;
    setUsable(control, false);
    // A repeated number would replace the earlier entry, and START would no longer reach that
    // control.
    m_choices.insert(choice, control);
    return control;
}

void GameWindow::Form_Load()
{
    m_pet.beginGame();
}

void GameWindow::Form_Unload()
{
    // Only a pet window that is still loaded comes back; one closed meanwhile (the pet's
    // death closes every window) must not be loaded afresh on an erased record.
    if (windows().find(WindowNames::frmMain))
        windows().show(WindowNames::frmMain);
}

void GameWindow::cmdStart_Click()
{
    // Null when the game placed no picture through placeGamePicture.
    if (m_gamePicture)
        m_gamePicture->show();
    for (ClickableLabel *choice : std::as_const(m_choices))
        setUsable(choice, true);
}

void GameWindow::setUsable(ClickableLabel *choice, bool usable)
{
    if (m_choicesHidden)
        choice->setVisible(usable);
    else
        choice->setEnabled(usable);
}

void GameWindow::cmdDone_Click()
{
    m_pet.finishTurn();
    // Unloading comes last, so no member is used once the window starts to go.
    windows().unload(this);
}

void GameWindow::showInstructions()
{
    windows().show(WindowNames::frmInt);
}

int16_t GameWindow::turn() const
{
    return m_pet.turn();
}

void GameWindow::report(Outcome outcome, const QString &winText, const QString &lossText)
{
    // Without a result there is no message, and DONE keeps its state.
    if (outcome == Outcome::None)
        return;
    // On false this window may already be destroyed, so neither m_cmdDone nor m_pet may be
    // touched.
    if (!tell(outcome == Outcome::Win ? winText : lossText))
        return;
    enableDone();
    if (outcome == Outcome::Win)
        m_pet.winGame();
}

bool GameWindow::tell(const QString &text)
{
    // QPointer turns null when the window is destroyed. It is tested before isUnloading, which
    // would otherwise be called on a dead object.
    const QPointer<GameWindow> self(this);
    m_host.message(text);
    // Timers run while the box waits; one of them may have closed this window.
    return self && !isUnloading();
}

void GameWindow::enableDone()
{
    // placeDone must have run first; m_cmdDone is null until then.
    m_cmdDone->setEnabled(true);
}
