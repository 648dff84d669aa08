// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/frmmarbels.h"

#include "games/clickablelabel.h"
#include "widgetkit/pictures.h"

// Shows a row of six coloured marbles and judges the colour the player picks. The constructor
// fills m_marbles with disabled labels and hides the bag; START shows the bag and enables the row,
// and pick reports the result for the current turn.
FrmMarbels::FrmMarbels(Program &program, Pet &pet)
    : GameWindow(program, pet)
{
    applyGameDesign(QStringLiteral("The Marbels Game"), 2865, 3060);

    // Left to right; the choice is the digit of the name, not the place in the row.
    struct Marble {
        int choice;
        int left;
        Picture picture;
        const char *colour;
        void (FrmMarbels::*click)();
    };
    const std::array<Marble, 6> marbles{{
        {4, 0, Picture::MarbleYellow, "yellow", &FrmMarbels::img4_Click},
        {2, 480, Picture::MarbleGreen, "green", &FrmMarbels::img2_Click},
        {3, 960, Picture::MarbleGrey, "grey", &FrmMarbels::img3_Click},
        {6, 1440, Picture::MarbleRed, "red", &FrmMarbels::img6_Click},
        {1, 1920, Picture::MarbleBlue, "blue", &FrmMarbels::img1_Click},
        {5, 2400, Picture::MarblePink, "pink", &FrmMarbels::img5_Click},
    }};
    for (const Marble &marble : marbles) {
        auto *img =
            place(new ClickableLabel(Pictures::pixmap(marble.picture),
                                     QLatin1String(marble.colour) + QStringLiteral(" marble")),
                  QStringLiteral("img%1").arg(marble.choice), at(marble.left, 1320, 480, 480));
        img->setEnabled(false);
        connect(img, &ClickableLabel::clicked, this, marble.click);
        // Choices count from 1 and slots from 0: yellow, first in the row with choice 4, goes to
        // slot 3. The choices must stay distinct and within 1 to 6, or a slot that START goes
        // through is left unfilled.
        m_marbles[marble.choice - 1] = img;
    }

    m_imgMarbels = place(new QLabel, QStringLiteral("imgMarbels"), at(1080, 360, 480, 480));
    m_imgMarbels->setPixmap(Pictures::pixmap(Picture::MarbleBag));
    m_imgMarbels->setAccessibleName(QStringLiteral("bag of marbles"));
    m_imgMarbels->hide();

    placeStart({0, 2520});
    placeDone({1800, 2520});
}

void FrmMarbels::cmdStart_Click()
{
    m_imgMarbels->show();
    for (ClickableLabel *marble : m_marbles)
        marble->setEnabled(true);
}

void FrmMarbels::pick(int marble)
{
    // In turn 3 choices 3 and 6 win, so grey and red are correct and the other four lose.
    report(outcomeOf(turn(), marble), QStringLiteral("Correct Colour"),
           QStringLiteral("Wrong Colour"));
}
