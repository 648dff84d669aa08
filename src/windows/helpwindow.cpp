// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/helpwindow.h"

#include "pet/pet.h"
#include "widgetkit/displaytext.h"
#include "widgetkit/fonts.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "windows/helpsections.h"

#include <QGroupBox>
#include <QLabel>

// Lays out the help table as one framed group per section and names the pet in the title. The
// constructor places the fixed texts; Form_Load then sets the title from the name the pet has at
// that moment; Form_Unload brings the main window back as this one closes.
HelpWindow::HelpWindow(WindowRegistry &windows, Pet &pet)
    : Form(windows)
    , m_pet(pet)
{
    //: Window title, shown until the window names the pet.
    applyDesign({.caption = tr("What To Do With Your Moxikin"),
                 .border = Border::FixedSingle,
                 .clientWidth = 8340,
                 .clientHeight = 8460,
                 .placement = Placement::Centred,
                 .escapeCloses = true,
                 .dialog = true});

    for (const HelpSections::Section &section : HelpSections::sections) {
        auto *frame = place(new QGroupBox(HelpSections::translated(section.caption)),
                            QString::fromUtf8(section.frameName), at(0, section.top, 8295, 1575));
        frame->setFont(Fonts::design(QStringLiteral("Comic Sans MS"), 11.25));
        auto *label = place(new QLabel(HelpSections::translated(section.text)),
                            QString::fromUtf8(section.labelName), at(120, 360, 8055, 1095), frame);
        // Set on the label itself, which would otherwise inherit the frame's 11.25 point font.
        label->setFont(Fonts::design(QStringLiteral("Comic Sans MS"), 9.75));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
    }
}

void HelpWindow::Form_Load()
{
    //: Window title; %1 is the pet's name.
    setWindowTitle(
        windowTitleText(tr("What to do with %1").arg(displayText(m_pet.identity().name))));
}

void HelpWindow::Form_Unload()
{
    // This runs before the registry drops the help window, so once the main window is loaded here
    // the registry does not become empty, which would end the program.
    windows().show(WindowNames::frmMain);
}
