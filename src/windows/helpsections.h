// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <array>

// The help window's five sections, top to bottom; texts as the game has always said them.
namespace HelpSections {

// Holds the help window's texts as a compile-time table, apart from the window that lays them out.
// Each row describes a frame and the label inside it: their object names, the frame's position and
// the source texts of both. The texts stay untranslated here; translated() looks one up when the
// window is built, so the language in force at that moment decides what is shown.
struct Section {
    const char *frameName;
    // Rows are 1680 apart and the window makes each frame 1575 high, which leaves a gap of 105;
    // the last ends at 6840 + 1575 = 8415, inside the client height of 8460.
    int top; // twips
    const char *caption;
    const char *labelName;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged.
inline constexpr std::array<Section, 5> sections{{
    {"fraGen", 120, QT_TRANSLATE_NOOP("HelpSections", "General Information"), "lblGen",
     QT_TRANSLATE_NOOP(
         "HelpSections",
         "You pet will get older as days go bye and he will get bigger the more you feed him. "
         "On average he will need to be feed about 5 times in 8 hour day. The reset button "
         "under the file menu should only be used as a last ditch thing. If you use the reset "
         "you will start again with your pet.")},
    {"fraFeed", 1800, QT_TRANSLATE_NOOP("HelpSections", "Feeding Your Pet"), "Label1",
     QT_TRANSLATE_NOOP(
         "HelpSections",
         "Your pet like all things needs to eat, when he asks for food simpley press the food "
         "button and away you go. Each time you feed your pet he will grow a little bit and "
         "soon will be a little fatty.")},
    {"fraPlay", 3480, QT_TRANSLATE_NOOP("HelpSections", "Playing With Your Pet"), "Label2",
     QT_TRANSLATE_NOOP(
         "HelpSections",
         "Your Pet will become bored and lonely from time to time. When this happens you need "
         "to play with him. The game you play will be dependant on the choice you have made "
         "during the first time the program was run. Instructions for the games are "
         "accessable when you play it.")},
    {"fraClean", 5160, QT_TRANSLATE_NOOP("HelpSections", "When You Need To Clean Your Pet"),
     "Label3",
     QT_TRANSLATE_NOOP(
         "HelpSections",
         "Your pet can be a dirty little boy or girl when it wants to be, and when this "
         "happens you must clean its pen. If you dont the pet will become sick, if he becomes "
         "sick too often then he will die and you will have to start again.")},
    {"fraSick", 6840, QT_TRANSLATE_NOOP("HelpSections", "What If Your Pet Is Sick"), "Label4",
     QT_TRANSLATE_NOOP(
         "HelpSections",
         "When your pet is sick he will let you know. If he is sick you must give him the "
         "medicine. This will fix him up and he will be happy again.")},
}};

// What the player reads for a text of this table, in the player's language.
inline QString translated(const char *text)
{
    // The context must equal the one in the table's marks; under another, no translation is found
    // and the source text comes back.
    return QCoreApplication::translate("HelpSections", text);
}

} // namespace HelpSections
