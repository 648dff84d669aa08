// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// Every picture role of the windows. Files hold twice the layout size in pixels
// (64 x 64 for a 32 x 32 icon) so that scaled screens stay sharp.
enum class Picture {
    // Pets, named after the "Animal" value they stand for.
    Crab,
    Lob,
    Cute,
    SFish,
    Squid,
    Cat,
    Cat2,
    Dog,
    Dog2,
    Dog3,
    Mox1,
    Mox3,
    Mox4,
    Mox5,
    Mox6,
    Frog,
    Turt,
    Frog2,
    Liz,
    Snake,
    But,
    Ear,
    Spider,
    Lady,
    Bug,
    Alien,
    Blue,
    Sq,
    Omeba,
    Worm,
    // Eggs, one per section, told apart by the colour of their spots.
    EggSeaLife,
    EggCatsAndDogs,
    EggMoxikin,
    EggReptiles,
    EggInsects,
    EggMisc,
    // Toys and the care buttons.
    EightBall,
    Plane,
    AlphabetBlock,
    Die,
    MarbleBag,
    Bomb,
    Strawberry,
    RubbishBin,
    Syringe,
    // Pet window, reset window and splash.
    Pawn,
    ResetMark,
    SplashTitle,
    // Games.
    Pocket,
    Explosion,
    Runway,
    MarbleYellow,
    MarbleGreen,
    MarbleGrey,
    MarbleRed,
    MarbleBlue,
    MarblePink,
    WireRed,
    WireBlue,
    WireGreen,
    BlockA,
    BlockB,
    BlockC,
    BlockD,
    BlockE,
    BlockF,
};

namespace Pictures {
// Resource path of a role, e.g. ":/pictures/pets/crab.png".
QString path(Picture role);
// The picture, loaded once and shared afterwards.
QPixmap pixmap(Picture role);
QIcon icon(Picture role);
// The program's own icon: the blue fish.
QIcon programIcon();
} // namespace Pictures
