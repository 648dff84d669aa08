// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/frmplane.h"

#include "games/clickablelabel.h"
#include "widgetkit/pictures.h"

// Offers three runways for a toy plane and judges the one the player lands on. The constructor
// hides the plane and disables the runways; START undoes both, and land compares the runway's
// number with the current turn.
FrmPlane::FrmPlane(Program &program, Pet &pet)
    : GameWindow(program, pet)
{
    applyGameDesign(QStringLiteral("The Plane Game"), 2655, 3660);

    m_imgPlane = place(new QLabel, QStringLiteral("imgPlane"), at(1080, 120, 480, 480));
    m_imgPlane->setPixmap(Pictures::pixmap(Picture::Plane));
    m_imgPlane->setAccessibleName(QStringLiteral("toy plane"));
    m_imgPlane->hide();

    struct Runway {
        int left;
        const char *where;
        void (FrmPlane::*click)();
    };
    const std::array<Runway, 3> runways{{
        {120, "left", &FrmPlane::img1_Click},
        {1080, "middle", &FrmPlane::img2_Click},
        {2040, "right", &FrmPlane::img3_Click},
    }};
    for (std::size_t i = 0; i < runways.size(); ++i) {
        auto *img =
            place(new ClickableLabel(Pictures::pixmap(Picture::Runway),
                                     QLatin1String(runways[i].where) + QStringLiteral(" runway")),
                  QStringLiteral("img%1").arg(i + 1), at(runways[i].left, 840, 585, 2070));
        img->setEnabled(false);
        connect(img, &ClickableLabel::clicked, this, runways[i].click);
        // START uses each slot without a check, so the table must fill them all.
        m_runways[i] = img;
    }

    placeStart({0, 3120});
    placeDone({1560, 3120});
}

void FrmPlane::cmdStart_Click()
{
    m_imgPlane->show();
    for (ClickableLabel *runway : m_runways)
        runway->setEnabled(true);
}

void FrmPlane::land(int runway)
{
    // Exactly one of runways 1 to 3 wins in a valid turn: turns 1 to 6 give runways 1, 2, 3, 2, 1,
    // 3.
    report(outcomeOf(turn(), runway), QStringLiteral("You Landed The Plane"),
           QStringLiteral("The Plane Couldnt Land"));
}
