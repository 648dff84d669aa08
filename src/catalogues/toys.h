// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogues/catalogue.h"
#include "widgetkit/pictures.h"
#include "widgetkit/windownames.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

// The six toys: the record's "Toy" value, the picture the toy choice page shows, the game
// window that playing opens and the title and text of its instructions. Texts as the game
// has always said them.
namespace Toys {

struct Toy {
    QLatin1StringView value;
    Picture picture;
    const char *description; // what the picture shows, for screen readers
    QLatin1StringView gameWindow;
    const char *titleLabel;
    const char *title;
    const char *textLabel;
    const char *text;
};

// In the order in which playing and the instructions window test the value.
inline constexpr std::array<Toy, 6> toys{{
    {QLatin1StringView("Dice"), Picture::Die, QT_TRANSLATE_NOOP("Toys", "dice"),
     WindowNames::frmDie, "lblDie1", QT_TRANSLATE_NOOP("Toys", "The Die Game"), "lblDie",
     QT_TRANSLATE_NOOP(
         "Toys",
         "The aim of this game is to guess what the number the die is going to roll. You have "
         "2 choices to make it fair and if you get it right your pet is happy, if not he is "
         "sad.")},
    {QLatin1StringView("Eight"), Picture::EightBall, QT_TRANSLATE_NOOP("Toys", "black eight ball"),
     WindowNames::frmEightball, "lblEightball1", QT_TRANSLATE_NOOP("Toys", "The Eightball Game"),
     "lblEightball",
     QT_TRANSLATE_NOOP(
         "Toys",
         "The aim of this game is to select which hole the ball is going to go into. You have "
         "2 choices to make it fair and if you win your pet is happy, if not he is sad.")},
    {QLatin1StringView("Plane"), Picture::Plane, QT_TRANSLATE_NOOP("Toys", "toy plane"),
     WindowNames::frmPlane, "lblPlane1", QT_TRANSLATE_NOOP("Toys", "The Plane Game"), "lblPlane",
     QT_TRANSLATE_NOOP(
         "Toys", "The aim of this game is to guess which runway is safe for the plane to land on. "
                 "Choose the first, second or the third and if you are right your pet is happy, if "
                 "not he is sad.")},
    {QLatin1StringView("Cube"), Picture::AlphabetBlock,
     QT_TRANSLATE_NOOP("Toys", "alphabet blocks"), WindowNames::frmBlocks, "lblBlocks1",
     QT_TRANSLATE_NOOP("Toys", "The Blocks Game"), "lblBlocks",
     QT_TRANSLATE_NOOP(
         "Toys",
         "The aim of this game is remeber which blocks appeared and in what order. You then "
         "type the order into the box and pressed finish. If you have won then your pet is "
         "happy, if not he is sad.")},
    {QLatin1StringView("Marb"), Picture::MarbleBag, QT_TRANSLATE_NOOP("Toys", "bag of marbles"),
     WindowNames::frmMarbels, "lblMarbel1", QT_TRANSLATE_NOOP("Toys", "The Marbels Game"),
     "lblMarbel",
     QT_TRANSLATE_NOOP(
         "Toys",
         "The aim of this game is to guess which colour marbel is going to be roled next. You "
         "have 2 choices to make it fair and if you win your pet is happy, if not he is sad.")},
    {QLatin1StringView("Bomb"), Picture::Bomb, QT_TRANSLATE_NOOP("Toys", "bomb"),
     WindowNames::frmBomb, "lblBomb1", QT_TRANSLATE_NOOP("Toys", "The Bomb Game"), "lblBomb",
     QT_TRANSLATE_NOOP(
         "Toys",
         "The aim of this game is to stop the bomb's from going off. In order to do this you "
         "must click one of the coloured wires. If you click the right one you have won, if "
         "you cliock the wrong one?.................")},
}};

// The toy of a "Toy" value, compared exactly: "dice" is no toy.
inline const Toy *find(const QString &value)
{
    return Catalogue::find(toys, value);
}

consteval const Toy &of(std::string_view value)
{
    return Catalogue::of(toys, value);
}

// The toy a pet plays with for a "Toy" value: its own, or for a value the game does not know
// the eight ball, which the play button shows, so that playing always opens a game.
inline const Toy &played(const QString &value)
{
    const Toy *toy = find(value);
    return toy ? *toy : of("Eight");
}

// What the player reads for a text of this table, in the player's language.
inline QString translated(const char *text)
{
    return QCoreApplication::translate("Toys", text);
}

} // namespace Toys
