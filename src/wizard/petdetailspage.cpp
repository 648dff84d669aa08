// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/petdetailspage.h"

#include "pet/pet.h"
#include "widgetkit/fonts.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "wizard/forwardwhenchosen.h"
#include "wizard/wizardlook.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString male = QStringLiteral("Male");
const QString female = QStringLiteral("Female");

QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

PetDetailsPage::PetDetailsPage(WindowRegistry &windows, Pet &pet)
    : Form(windows)
    , m_pet(pet)
{
    //: Window title of the last adoption page.
    applyDesign({.caption = tr("Enter Your Pets Details"),
                 .border = Border::FixedToolWindow,
                 .clientWidth = 7470,
                 .clientHeight = 4725,
                 .placement = Placement::Centred,
                 .inTaskbar = false,
                 .dialog = true});
    WizardLook::paintActiveBorder(this);

    auto *fraDetails = place(new QGroupBox(tr("Please Enter Your Pets Details Below")),
                             QStringLiteral("fraDetails"), at(0, 0, 7455, 4215));
    WizardLook::paintControlColour(fraDetails);

    // Each box is named by the caption above it, as a sighted player reads it.
    const QString petsName = tr("Please Enter Your Pets Name");
    place(caption(petsName), QStringLiteral("lblName"), at(120, 600, 2205, 300), fraDetails);
    txtName = place(new QLineEdit, QStringLiteral("txtName"), at(120, 840, 2200, 300), fraDetails);
    txtName->setAccessibleName(petsName);

    const QString chooseGender = tr("Please Choose your Pets Gender.");
    place(caption(chooseGender), QStringLiteral("lblSex"), at(120, 1560, 2565, 300), fraDetails);
    // 1200 twips, not 850: "Male" and "Female" fit 850, the words for a pet's
    // sex in the other languages (Männchen, Femelle, Hembra) do not. Nothing stands beside them.
    //: The pet's gender; the record keeps the English word whatever is shown.
    auto *optMale = place(new QRadioButton(tr("Male")), QStringLiteral("optMale"),
                          at(120, 1800, 1200, 300), fraDetails);
    connect(optMale, &QRadioButton::clicked, this, &PetDetailsPage::optMale_Click);
    //: The pet's gender; the record keeps the English word whatever is shown.
    auto *optFemale = place(new QRadioButton(tr("Female")), QStringLiteral("optFemale"),
                            at(120, 2160, 1200, 300), fraDetails);
    connect(optFemale, &QRadioButton::clicked, this, &PetDetailsPage::optFemale_Click);

    const QString townName = tr("Please Enter Your Pets Town Name");
    place(caption(townName), QStringLiteral("lblCountry"), at(120, 2640, 2685, 300), fraDetails);
    txtCountry =
        place(new QLineEdit, QStringLiteral("txtCountry"), at(120, 2880, 2200, 300), fraDetails);
    txtCountry->setAccessibleName(townName);

    //: Asks for the player's own name, not the pet's.
    const QString ownerName = tr("Please Enter Your Name");
    place(caption(ownerName), QStringLiteral("lblNameY"), at(4440, 1560, 2205, 300), fraDetails);
    txtNamey =
        place(new QLineEdit, QStringLiteral("txtNamey"), at(4440, 1800, 2200, 300), fraDetails);
    txtNamey->setAccessibleName(ownerName);

    const QString buttonFont = QStringLiteral("Arial");
    // The three buttons stand where the pet page has them, EXIT wholly inside the window.
    //: Button to the previous adoption page; little room.
    const QString back = tr("BACK");
    //: Tooltip of the BACK button.
    auto *cmdBack = place(WizardLook::commandButton(back, buttonFont, tr("Previous Selection")),
                          QStringLiteral("cmdBack"), at(4080, 4275, 1100, 420));
    connect(cmdBack, &QPushButton::clicked, this, &PetDetailsPage::cmdBack_Click);

    //: Button that ends the adoption and shows the new pet; little room.
    const QString finish = tr("FINISH");
    //: Tooltip of the FINISH button.
    auto *cmdFinish = place(WizardLook::commandButton(finish, buttonFont, tr("Finish")),
                            QStringLiteral("cmdFinish"), at(5205, 4275, 1100, 420));
    connect(cmdFinish, &QPushButton::clicked, this, &PetDetailsPage::cmdFinish_Click);
    // Until a gender is chosen FINISH says what the page asks for, in the page's own words; a
    // gender chosen on an earlier visit stays stored, and FINISH keeps it.
    m_finish = new ForwardWhenChosen(cmdFinish, chooseGender);
    offerFinish();

    //: Button that leaves the adoption; little room.
    const QString exit = tr("EXIT");
    //: Tooltip of the EXIT button.
    auto *cmdExit = place(WizardLook::commandButton(exit, buttonFont, tr("Exit")),
                          QStringLiteral("cmdExit"), at(6360, 4275, 1100, 420));
    connect(cmdExit, &QPushButton::clicked, this, &PetDetailsPage::cmdExit_Click);
}

void PetDetailsPage::optMale_Click()
{
    // The record's value, whatever the option's caption reads.
    m_pet.chooseSex(male);
    offerFinish();
}

void PetDetailsPage::optFemale_Click()
{
    m_pet.chooseSex(female);
    offerFinish();
}

void PetDetailsPage::offerFinish()
{
    const QString sex = m_pet.identity().sex;
    m_finish->offer(sex == male || sex == female);
}

void PetDetailsPage::cmdBack_Click()
{
    windows().unload(this);
    windows().show(WindowNames::frmNext2);
}

void PetDetailsPage::cmdFinish_Click()
{
    if (!m_finish->isOpen())
        return;
    m_pet.adopt(txtName->text(), txtNamey->text(), txtCountry->text());
    windows().unload(this);
    windows().show(WindowNames::frmMain);
}

void PetDetailsPage::cmdExit_Click()
{
    windows().unload(this);
}
