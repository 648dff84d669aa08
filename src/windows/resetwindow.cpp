// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/resetwindow.h"

#include "clockwork/host.h"
#include "pet/pet.h"
#include "widgetkit/fonts.h"
#include "widgetkit/pictures.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

ResetWindow::ResetWindow(WindowRegistry &windows, Host &host, Pet &pet)
    : Form(windows)
    , m_host(host)
    , m_pet(pet)
{
    //: Title of the small window that asks before the pet is reset.
    applyDesign({.caption = tr("Are You Sure?"),
                 .border = Border::FixedToolWindow,
                 .clientWidth = 3315,
                 .clientHeight = 1260,
                 .placement = Placement::Centred,
                 .inTaskbar = false,
                 .escapeCloses = true,
                 .dialog = true});
    setWindowIcon(Pictures::icon(Picture::ResetMark));

    auto *Image1 = place(new QLabel, QStringLiteral("Image1"), at(120, 120, 480, 480));
    Image1->setPixmap(Pictures::pixmap(Picture::ResetMark));
    //: What a screen reader says for the warning sign picture.
    Image1->setAccessibleName(tr("warning"));

    //: The runs of spaces break the label into its two lines in the narrow window.
    auto *lblReset = place(new QLabel(tr("             Warning!               "
                                         "This will reset your Pet!")),
                           QStringLiteral("lblReset"), at(720, 120, 2535, 735));
    lblReset->setFont(Fonts::design(QStringLiteral("Comic Sans MS"), 11.25));
    lblReset->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblReset->setWordWrap(true);

    //: Button that resets the pet; little room.
    auto *cmdOk =
        place(new QPushButton(tr("OK")), QStringLiteral("cmdOk"), at(1680, 840, 750, 410));
    connect(cmdOk, &QPushButton::clicked, this, &ResetWindow::cmdOk_Click);
    //: Button that keeps the pet and closes the window; little room.
    auto *cmdExit =
        place(new QPushButton(tr("Cancel")), QStringLiteral("cmdExit"), at(2520, 840, 750, 410));
    connect(cmdExit, &QPushButton::clicked, this, &ResetWindow::cmdExit_Click);
    // One keypress must not give the pet up: the window opens on Cancel.
    setFirstFocus(cmdExit);
}

void ResetWindow::Form_Unload()
{
    windows().show(WindowNames::frmMain);
}

void ResetWindow::cmdOk_Click()
{
    const QPointer<ResetWindow> self(this);
    //: Told once the player has chosen to reset the pet; OK names this message's own button.
    m_host.message(tr("You will need to restart the program after OK"));
    // Timers run while the message waits; a death meanwhile has erased the pet already, and
    // every window closes as the stack unwinds.
    if (!self || isUnloading() || !m_pet.isAlive())
        return;
    m_pet.reset();
    windows().unload(this);
    windows().unload(WindowNames::frmMain);
}

void ResetWindow::cmdExit_Click()
{
    windows().unload(this);
    windows().show(WindowNames::frmMain);
}
