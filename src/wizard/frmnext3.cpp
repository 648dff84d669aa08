// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/frmnext3.h"

#include "record/petrecord.h"
#include "record/recordkeys.h"
#include "widgetkit/fonts.h"
#include "widgetkit/program.h"
#include "widgetkit/windownames.h"
#include "wizard/wizardlook.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds the page that takes a pet's details and writes them to the program's record. The
// constructor lays out the widgets and connects them; the gender goes to the record at the click,
// while the three texts wait in their boxes until FINISH. BACK and EXIT therefore drop typed text
// but leave a clicked gender stored. Each of the three buttons unloads the page first, and BACK
// and FINISH then show another window by name.
QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QPushButton *commandButton(const QString &caption, const QString &toolTip = {})
{
    return WizardLook::commandButton(caption, QStringLiteral("Arial"), toolTip);
}

} // namespace

FrmNext3::FrmNext3(Program &program)
    : Form(program)
{
    applyDesign({.caption = QStringLiteral("Enter Your Pets Details"),
                 .border = Border::FixedToolWindow,
                 .clientWidth = 7470,
                 .clientHeight = 4725,
                 .placement = Placement::Centred,
                 .inTaskbar = false,
                 .dialog = true});
    WizardLook::paintActiveBorder(this);

    auto *fraDetails = place(new QGroupBox(QStringLiteral("Please Enter Your Pets Details Below")),
                             QStringLiteral("fraDetails"), at(0, 0, 7455, 4215));
    WizardLook::paintControlColour(fraDetails);

    place(caption(QStringLiteral("Please Enter Your Pets Name")), QStringLiteral("lblName"),
          at(120, 600, 2205, 300), fraDetails);
    txtName = place(new QLineEdit, QStringLiteral("txtName"), at(120, 840, 2200, 300), fraDetails);
    // The caption is a separate label with no buddy set, so the box carries the same text as its
    // accessible name.
    txtName->setAccessibleName(QStringLiteral("Please Enter Your Pets Name"));

    place(caption(QStringLiteral("Please Choose your Pets Gender.")), QStringLiteral("lblSex"),
          at(120, 1560, 2565, 300), fraDetails);
    // Both options have fraDetails as their parent, which makes Qt treat them as one exclusive
    // set. Neither is checked here, even if the record already holds a gender.
    auto *optMale = place(new QRadioButton(QStringLiteral("Male")), QStringLiteral("optMale"),
                          at(120, 1800, 850, 300), fraDetails);
    connect(optMale, &QRadioButton::clicked, this, &FrmNext3::optMale_Click);
    auto *optFemale = place(new QRadioButton(QStringLiteral("Female")), QStringLiteral("optFemale"),
                            at(120, 2160, 850, 300), fraDetails);
    connect(optFemale, &QRadioButton::clicked, this, &FrmNext3::optFemale_Click);

    place(caption(QStringLiteral("Please Enter Your Pets Town Name")), QStringLiteral("lblCountry"),
          at(120, 2640, 2685, 300), fraDetails);
    txtCountry =
        place(new QLineEdit, QStringLiteral("txtCountry"), at(120, 2880, 2200, 300), fraDetails);
    txtCountry->setAccessibleName(QStringLiteral("Please Enter Your Pets Town Name"));

    place(caption(QStringLiteral("Please Enter Your Name")), QStringLiteral("lblNameY"),
          at(4440, 1560, 2205, 300), fraDetails);
    txtNamey =
        place(new QLineEdit, QStringLiteral("txtNamey"), at(4440, 1800, 2200, 300), fraDetails);
    txtNamey->setAccessibleName(QStringLiteral("Please Enter Your Name"));

    // No parent widget is given, so the button sits on the form and not in the frame: its top at
    // 4275 is 60 below the frame's lower edge at 4215, and it ends at 4695, within the client
    // height of 4725.
    auto *cmdBack =
        place(commandButton(QStringLiteral("BACK"), QStringLiteral("Previous Selection")),
              QStringLiteral("cmdBack"), at(4080, 4275, 1100, 420));
    connect(cmdBack, &QPushButton::clicked, this, &FrmNext3::cmdBack_Click);

    auto *cmdFinish = place(commandButton(QStringLiteral("FINISH"), QStringLiteral("Finish")),
                            QStringLiteral("cmdFinish"), at(5235, 4275, 1100, 420));
    connect(cmdFinish, &QPushButton::clicked, this, &FrmNext3::cmdFinish_Click);

    auto *cmdExit = place(commandButton(QStringLiteral("EXIT"), QStringLiteral("Exit")),
                          QStringLiteral("cmdExit"), at(6390, 4275, 1100, 420));
    connect(cmdExit, &QPushButton::clicked, this, &FrmNext3::cmdExit_Click);
}

void FrmNext3::optMale_Click()
{
    // Stored at once, so a later click on the other option replaces it under the same key.
    program().record().save(RecordKeys::sex, QStringLiteral("Male"));
}

void FrmNext3::optFemale_Click()
{
    program().record().save(RecordKeys::sex, QStringLiteral("Female"));
}

void FrmNext3::cmdBack_Click()
{
    program().windows().unload(this);
    program().windows().show(WindowNames::frmNext2);
}

void FrmNext3::cmdFinish_Click()
{
    PetRecord &record = program().record();
    // The texts exist only in the page's boxes, so they are saved before the page is unloaded; an
    // empty box is passed on as empty text.
    record.save(RecordKeys::name, txtName->text());
    record.save(RecordKeys::ownerName, txtNamey->text());
    record.save(RecordKeys::town, txtCountry->text());
    program().windows().unload(this);
    // Shown last, when the record has already been given what was entered.
    program().windows().show(WindowNames::frmMain);
}

void FrmNext3::cmdExit_Click()
{
    program().windows().unload(this);
}
