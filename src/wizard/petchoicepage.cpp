// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/petchoicepage.h"

#include "pet/eggtable.h"
#include "pet/pet.h"
#include "widgetkit/accessibility.h"
#include "widgetkit/fonts.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "wizard/forwardwhenchosen.h"
#include "wizard/optionbeside.h"
#include "wizard/petoptions.h"
#include "wizard/wizardlook.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

struct SectionLabel {
    const char *name;
    const char *caption;
    QRect twips;
};

// The headings over the six sections of pets.
const std::array sectionLabels{
    SectionLabel{"Label1", QT_TRANSLATE_NOOP("PetChoicePage", "Sea Life"), at(120, 120, 1905, 285)},
    SectionLabel{"Label3", QT_TRANSLATE_NOOP("PetChoicePage", "Cats And Dogs"),
                 at(2760, 120, 1905, 280)},
    //: The pets of the first game of the series; "Moxikin" is a proper name.
    SectionLabel{"Label6", QT_TRANSLATE_NOOP("PetChoicePage", "Moxikin 1"),
                 at(5400, 120, 1905, 280)},
    SectionLabel{"Label2", QT_TRANSLATE_NOOP("PetChoicePage", "Reptiles"),
                 at(240, 2280, 1905, 285)},
    SectionLabel{"Label4", QT_TRANSLATE_NOOP("PetChoicePage", "Insects"),
                 at(2880, 2280, 1905, 285)},
    //: Short for miscellaneous: the pets that fit no other section.
    SectionLabel{"Label5", QT_TRANSLATE_NOOP("PetChoicePage", "Misc."), at(5400, 2280, 1905, 285)},
};

} // namespace

PetChoicePage::PetChoicePage(WindowRegistry &windows, Pet &pet)
    : Form(windows)
    , m_pet(pet)
{
    //: Window title of the first adoption page.
    applyDesign({.caption = tr("Please Choose Your Pet"),
                 .border = Border::FixedToolWindow,
                 .clientWidth = 7515,
                 .clientHeight = 4710,
                 .placement = Placement::Centred,
                 .inTaskbar = false,
                 .dialog = true});
    WizardLook::paintActiveBorder(this);

    auto *fraOne = place(new QGroupBox, QStringLiteral("fraOne"), at(0, 0, 7455, 4215));
    WizardLook::paintControlColour(fraOne);

    auto *group = new QButtonGroup(this);
    for (const PetOptions::Option &option : PetOptions::options) {
        auto *opt = place(new QRadioButton, QStringLiteral("opt%1").arg(option.number),
                          at(option.left, PetOptions::optionTop(option), PetOptions::optionSize,
                             PetOptions::optionSize),
                          fraOne);
        opt->setAccessibleName(PetOptions::description(option));
        WizardLook::paintActiveBorder(opt);
        group->addButton(opt, option.number);

        auto *img = place(new QLabel, QString::fromLatin1(option.pictureName),
                          at(option.pictureLeft, option.pictureTop, PetOptions::pictureSize,
                             PetOptions::pictureSize),
                          fraOne);
        img->setPixmap(Pictures::pixmap(option.picture));
        img->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The option beside it carries what the picture shows.
        Accessibility::markDecoration(img);
        new OptionBeside(img, opt);
    }
    connect(group, &QButtonGroup::idClicked, this, &PetChoicePage::choose);

    for (const SectionLabel &label : sectionLabels) {
        auto *section = place(new QLabel(tr(label.caption)), QString::fromLatin1(label.name),
                              label.twips, fraOne);
        section->setFont(Fonts::design(QStringLiteral("Arial"), 9.75));
        section->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    auto *label7 = place(new QLabel(tr("The Egg is a random Pet for that section.")),
                         QStringLiteral("Label7"), at(720, 4320, 3135, 375));
    label7->setFont(Fonts::design(QStringLiteral("Comic Sans MS"), 8.25));
    label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label7->setWordWrap(true);
    WizardLook::paintControlColour(label7);

    auto *image1 = place(new QLabel, QStringLiteral("Image1"), at(120, 4200, 480, 480));
    image1->setPixmap(Pictures::pixmap(Picture::EggSeaLife));
    image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    //: What the picture beside the note on eggs shows, for screen readers.
    image1->setAccessibleName(tr("egg"));

    const QString buttonFont = QStringLiteral("Arial");
    //: Button to the previous adoption page; little room.
    auto *cmdBack = place(WizardLook::commandButton(tr("BACK"), buttonFont),
                          QStringLiteral("cmdBack"), at(4080, 4275, 1100, 420));
    cmdBack->setEnabled(false);

    //: Button to the next adoption page; little room.
    const QString forward = tr("FORWARD");
    //: Tooltip of the FORWARD button.
    auto *cmdForward = place(WizardLook::commandButton(forward, buttonFont, tr("Next Selections")),
                             QStringLiteral("cmdForward"), at(5205, 4275, 1100, 420));
    connect(cmdForward, &QPushButton::clicked, this, &PetChoicePage::cmdForward_Click);
    // Until a pet is chosen FORWARD says what the page asks for, in the page's own words.
    m_forward = new ForwardWhenChosen(cmdForward, tr("Please Choose Your Pet"));

    //: Button that leaves the adoption; little room.
    const QString exit = tr("EXIT");
    //: Tooltip of the EXIT button.
    auto *cmdExit = place(WizardLook::commandButton(exit, buttonFont, tr("Exit")),
                          QStringLiteral("cmdExit"), at(6360, 4275, 1100, 420));
    connect(cmdExit, &QPushButton::clicked, this, &PetChoicePage::cmdExit_Click);
    // Here the buttons take the page's colour; the later pages keep the control colour.
    for (QPushButton *button : {cmdBack, cmdForward, cmdExit})
        WizardLook::paintActiveBorder(button);
}

void PetChoicePage::preparePictures()
{
    for (const PetOptions::Option &option : PetOptions::options)
        Pictures::pixmap(option.picture);
    Pictures::pixmap(Picture::EggSeaLife);
}

void PetChoicePage::Form_Load()
{
    m_pet.writeStartingRecord();
    m_eggCounter = m_pet.eggCounter();
    offerForward();
}

// A pet chosen on an earlier visit stays stored, and FORWARD keeps it.
void PetChoicePage::offerForward()
{
    m_forward->offer(Animals::find(m_pet.identity().animal) != nullptr);
}

void PetChoicePage::choose(int number)
{
    const PetOptions::Option &option = PetOptions::options.at(number - 1);
    const char *animal =
        option.animal ? option.animal : EggTable::animal(option.eggRow, m_eggCounter);
    m_pet.chooseAnimal(QString::fromLatin1(animal));
    offerForward();
}

void PetChoicePage::cmdForward_Click()
{
    if (!m_forward->isOpen())
        return;
    m_eggCounter = m_pet.saveNextEggCounter(m_eggCounter);
    windows().unload(this);
    windows().show(WindowNames::frmNext2);
}

void PetChoicePage::cmdExit_Click()
{
    windows().unload(this);
}
