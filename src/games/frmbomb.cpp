// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/frmbomb.h"

#include "games/clickablelabel.h"
#include "widgetkit/pictures.h"

namespace {
struct Place {
    const char *name;
    int left, top;
};
} // namespace

FrmBomb::FrmBomb(Program &program, Pet &pet)
    : GameWindow(program, pet)
{
    applyGameDesign(QStringLiteral("Bomb Game"), 3645, 5100);

    const std::array<Place, 6> bombs{{
        {"img1", 600, 120},
        {"img2", 1800, 120},
        {"img3", 3000, 120},
        {"img5", 120, 960},
        {"img4", 1200, 960},
        {"img6", 2280, 960},
    }};
    for (const Place &bomb : bombs) {
        auto *img = place(new QLabel, QLatin1String(bomb.name), at(bomb.left, bomb.top, 480, 480));
        img->setPixmap(Pictures::pixmap(Picture::Bomb));
        img->setAccessibleName(QStringLiteral("lit bomb"));
    }

    struct Wire {
        const char *name;
        int left;
        Picture picture;
        const char *accessibleName;
        void (FrmBomb::*click)();
        int choice;
    };
    const std::array<Wire, 3> wires{{
        {"imgRed", 480, Picture::WireRed, "red wire", &FrmBomb::imgRed_Click, 3},
        {"imgBlue", 1680, Picture::WireBlue, "blue wire", &FrmBomb::imgBlue_Click, 1},
        {"imgGreen", 3000, Picture::WireGreen, "green wire", &FrmBomb::imgGreen_Click, 2},
    }};
    for (const Wire &wire : wires) {
        auto *img = place(
            new ClickableLabel(Pictures::pixmap(wire.picture), QLatin1String(wire.accessibleName)),
            QLatin1String(wire.name), at(wire.left, 1785, 120, 705));
        img->hide();
        connect(img, &ClickableLabel::clicked, this, wire.click);
        m_wires[wire.choice - 1] = img;
    }

    const std::array<Place, 6> explosions{{
        {"imgB1", 240, 2760},
        {"imgB2", 1560, 2760},
        {"imgB3", 2640, 2760},
        {"imgb4", 840, 3720},
        {"imgB5", 2040, 3720},
        {"imgB6", 3120, 3720},
    }};
    for (std::size_t i = 0; i < explosions.size(); ++i) {
        auto *img = place(new QLabel, QLatin1String(explosions[i].name),
                          at(explosions[i].left, explosions[i].top, 480, 480));
        img->setPixmap(Pictures::pixmap(Picture::Explosion));
        img->setAccessibleName(QStringLiteral("explosion"));
        img->hide();
        m_explosions[i] = img;
    }

    placeStart({120, 4560});
    placeDone({2520, 4560});
}

void FrmBomb::cmdStart_Click()
{
    for (ClickableLabel *wire : m_wires)
        wire->show();
}

void FrmBomb::cut(int wire)
{
    const Outcome outcome = outcomeOf(turn(), wire);
    // A loss sets the bombs off before its message, so the player sees them while it waits.
    if (outcome == Outcome::Loss) {
        for (QLabel *explosion : m_explosions)
            explosion->show();
    }
    report(outcome, QStringLiteral("You Stopped the Bombs"), QStringLiteral("BOOOOOMB"));
}
