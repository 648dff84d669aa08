// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/frmeightball.h"

#include "games/clickablelabel.h"
#include "widgetkit/pictures.h"

#include <QGroupBox>

// Draws a pool table with six pockets and judges the pocket the player shoots at. The constructor
// leaves the ball hidden and the pockets disabled; START shows the ball and enables the pockets
// through m_pockets, and shoot weighs a pocket's number against the current turn.
FrmEightball::FrmEightball(Program &program, Pet &pet)
    : GameWindow(program, pet)
{
    applyGameDesign(QStringLiteral("EightBall Game"), 4785, 6165);

    auto *fra2 = place(new QGroupBox, QStringLiteral("fra2"), at(0, 0, 4695, 5535));
    fra2->setAccessibleName(QStringLiteral("pool table"));
    // fra1 lies inside fra2, and the pockets and the ball lie in fra1, so their coordinates count
    // from its corner, not the window's.
    auto *fra1 = place(new QGroupBox, QStringLiteral("fra1"), at(120, 120, 4455, 5295), fra2);

    struct Pocket {
        int left, top;
        const char *where;
        void (FrmEightball::*click)();
    };
    const std::array<Pocket, 6> pockets{{
        {70, 120, "top left", &FrmEightball::img1_Click},
        {3800, 120, "top right", &FrmEightball::img2_Click},
        {3800, 2280, "middle right", &FrmEightball::img3_Click},
        {70, 2350, "middle left", &FrmEightball::img4_Click},
        {3800, 4658, "bottom right", &FrmEightball::img5_Click},
        {70, 4658, "bottom left", &FrmEightball::img6_Click},
    }};
    // A pocket's row sets its name: index 2, middle right, becomes img3. Moving a row means
    // changing its handler too, or name and handler fall out of step.
    for (std::size_t i = 0; i < pockets.size(); ++i) {
        const Pocket &pocket = pockets[i];
        auto *img =
            place(new ClickableLabel(Pictures::pixmap(Picture::Pocket),
                                     QLatin1String(pocket.where) + QStringLiteral(" pocket")),
                  QStringLiteral("img%1").arg(i + 1), at(pocket.left, pocket.top, 600, 600), fra1);
        img->setEnabled(false);
        connect(img, &ClickableLabel::clicked, this, pocket.click);
        m_pockets[i] = img;
    }

    m_imgBall = place(new QLabel, QStringLiteral("imgBall"), at(2040, 2350, 480, 480), fra1);
    m_imgBall->setPixmap(Pictures::pixmap(Picture::EightBall));
    m_imgBall->setAccessibleName(QStringLiteral("eight ball"));
    m_imgBall->hide();

    placeStart({0, 5640});
    placeDone({3720, 5640});
}

void FrmEightball::cmdStart_Click()
{
    m_imgBall->show();
    for (ClickableLabel *pocket : m_pockets)
        pocket->setEnabled(true);
}

void FrmEightball::shoot(int pocket)
{
    // Pockets 2 and 5 win in turns 2 and 4; a turn outside 1 to 6 shows no message.
    report(outcomeOf(turn(), pocket), QStringLiteral("Good Shot!!!"),
           QStringLiteral("Missed The Hole"));
}
