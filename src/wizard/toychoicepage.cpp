// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/toychoicepage.h"

#include "pet/pet.h"
#include "widgetkit/accessibility.h"
#include "widgetkit/fonts.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "wizard/forwardwhenchosen.h"
#include "wizard/optionbeside.h"
#include "wizard/toyoptions.h"
#include "wizard/wizardlook.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

ToyChoicePage::ToyChoicePage(WindowRegistry &windows, Pet &pet)
    : Form(windows)
    , m_pet(pet)
{
    //: Window title of the second adoption page.
    applyDesign({.caption = tr("Please Choose Your Pets Toys"),
                 .border = Border::FixedToolWindow,
                 .clientWidth = 7470,
                 .clientHeight = 4710,
                 .placement = Placement::Centred,
                 .inTaskbar = false,
                 .dialog = true});
    WizardLook::paintActiveBorder(this);

    auto *fraToys = place(new QGroupBox(tr("Pick your pets toy!")), QStringLiteral("fraToys"),
                          at(0, 0, 7455, 4215));
    WizardLook::paintActiveBorder(fraToys);

    auto *group = new QButtonGroup(this);
    for (const ToyOptions::Option &option : ToyOptions::options) {
        // Named by the label beside it, as a sighted player reads it, and described by what
        // its picture shows.
        auto *opt = place(new QRadioButton, QStringLiteral("opt%1").arg(option.number),
                          at(option.left, ToyOptions::optionTop(option), ToyOptions::optionSize,
                             ToyOptions::optionSize),
                          fraToys);
        const QString label = ToyOptions::translated(option.label);
        opt->setAccessibleName(label);
        opt->setAccessibleDescription(Toys::translated(option.toy->description));
        WizardLook::paintControlColour(opt);
        group->addButton(opt, option.number);

        auto *lbl = place(
            new QLabel(label), QStringLiteral("lbl%1").arg(option.number),
            at(option.labelLeft, option.labelTop, ToyOptions::labelWidth, ToyOptions::labelHeight),
            fraToys);
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbl->setWordWrap(true);
        WizardLook::paintControlColour(lbl);
        new OptionBeside(lbl, opt);

        auto *img = place(new QLabel, QStringLiteral("img%1").arg(option.number),
                          at(option.pictureLeft, option.pictureTop, ToyOptions::pictureSize,
                             ToyOptions::pictureSize),
                          fraToys);
        img->setPixmap(Pictures::pixmap(option.toy->picture));
        img->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Accessibility::markDecoration(img);
        new OptionBeside(img, opt);
    }
    connect(group, &QButtonGroup::idClicked, this, &ToyChoicePage::choose);

    const QString buttonFont = QStringLiteral("Comic Sans MS");
    // The three buttons stand where the pet page has them, EXIT wholly inside the window.
    //: Button to the previous adoption page; little room.
    const QString back = tr("BACK");
    //: Tooltip of the BACK button.
    auto *cmdBack = place(WizardLook::commandButton(back, buttonFont, tr("Previous Selection")),
                          QStringLiteral("cmdBack"), at(4080, 4275, 1100, 420));
    connect(cmdBack, &QPushButton::clicked, this, &ToyChoicePage::cmdBack_Click);

    //: Button to the next adoption page; little room.
    const QString forward = tr("FORWARD");
    //: Tooltip of the FORWARD button.
    auto *cmdForward = place(WizardLook::commandButton(forward, buttonFont, tr("Next Selection")),
                             QStringLiteral("cmdForward"), at(5205, 4275, 1100, 420));
    connect(cmdForward, &QPushButton::clicked, this, &ToyChoicePage::cmdForward_Click);
    // Until a toy is chosen FORWARD says what the page asks for, in the page's own words; a
    // toy chosen on an earlier visit stays stored, and FORWARD keeps it.
    m_forward = new ForwardWhenChosen(cmdForward, tr("Pick your pets toy!"));
    offerForward();

    //: Button that leaves the adoption; little room.
    const QString exit = tr("EXIT");
    //: Tooltip of the EXIT button.
    auto *cmdExit = place(WizardLook::commandButton(exit, buttonFont, tr("Exit")),
                          QStringLiteral("cmdExit"), at(6360, 4275, 1100, 420));
    connect(cmdExit, &QPushButton::clicked, this, &ToyChoicePage::cmdExit_Click);
}

void ToyChoicePage::choose(int number)
{
    m_pet.chooseToy(ToyOptions::options.at(number - 1).toy->value);
    offerForward();
}

void ToyChoicePage::offerForward()
{
    m_forward->offer(Toys::find(m_pet.identity().toy) != nullptr);
}

void ToyChoicePage::cmdBack_Click()
{
    windows().unload(this);
    windows().show(WindowNames::frmNext);
}

void ToyChoicePage::cmdForward_Click()
{
    if (!m_forward->isOpen())
        return;
    windows().unload(this);
    windows().show(WindowNames::frmNext3);
}

void ToyChoicePage::cmdExit_Click()
{
    windows().unload(this);
}
