// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/petstatisticswindow.h"

#include "clockwork/clock.h"
#include "pet/pet.h"
#include "widgetkit/displaytext.h"
#include "widgetkit/fonts.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "windows/petstatistics.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>

namespace {

// The bundled stand-in for MS Sans Serif is wider than that font: a long text is drawn a
// little narrower instead of running past the edge of its box.
void fitToBox(QLineEdit *box)
{
    QFont font = box->font();
    font.setStretch(QFont::Unstretched);
    // QLineEdit keeps 2 px of its own inside the frame on either side.
    const int room =
        box->width() -
        2 * (box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 2);
    for (int stretch = 98;
         stretch >= 80 && QFontMetrics(font).horizontalAdvance(box->text()) > room; stretch -= 2)
        font.setStretch(stretch);
    box->setFont(font);
    box->setCursorPosition(0);
}

} // namespace

PetStatisticsWindow::PetStatisticsWindow(WindowRegistry &windows, Clock &clock, Pet &pet)
    : Form(windows)
    , m_clock(clock)
    , m_pet(pet)
{
    //: Window title, shown until the window names the pet.
    applyDesign({.caption = tr("Your Pet's Stats"),
                 .border = Border::FixedSingle,
                 .clientWidth = 3045,
                 .clientHeight = 1620,
                 .placement = Placement::Centred,
                 .escapeCloses = true,
                 .dialog = true});

    auto *fraAge =
        place(new QGroupBox(tr("Your Pets Age")), QStringLiteral("fraAge"), at(0, 0, 3015, 735));
    txtAge = place(new QLineEdit(QStringLiteral("Your Pet is 1 day old")), QStringLiteral("txtAge"),
                   at(120, 240, 2775, 375), fraAge);
    txtAge->setFont(Fonts::design(QStringLiteral("MS Sans Serif"), 9.75));

    auto *fraWeight = place(new QGroupBox(tr("Your Pets Weight")), QStringLiteral("fraWeight"),
                            at(0, 840, 3015, 735));
    txtWeight = place(new QLineEdit(QStringLiteral("Your Pet Weighs .2kg")),
                      QStringLiteral("txtWeight"), at(120, 240, 2775, 375), fraWeight);
    txtWeight->setFont(Fonts::design(QStringLiteral("MS Sans Serif"), 9.75));
    txtWeight->setReadOnly(true);
}

void PetStatisticsWindow::Form_Load()
{
    const PetStats statistics = m_pet.statistics();
    //: Window title; %1 is the pet's name. The leading space is part of the title.
    setWindowTitle(windowTitleText(tr(" %1's Statistics").arg(displayText(m_pet.identity().name))));
    const QDateTime now = m_clock.now();
    // An unreadable date counts as today.
    const QDateTime install = PetStatistics::readInstall(statistics.install).value_or(now);
    txtAge->setText(PetStatistics::ageText(PetStatistics::ageInDays(install, now)));
    txtWeight->setText(PetStatistics::weightText(statistics.weight));
    fitToBox(txtAge);
    fitToBox(txtWeight);
}

void PetStatisticsWindow::Form_Unload()
{
    windows().show(WindowNames::frmMain);
}
