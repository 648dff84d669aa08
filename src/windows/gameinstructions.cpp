// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/gameinstructions.h"

#include "catalogues/toys.h"
#include "pet/pet.h"
#include "widgetkit/fonts.h"
#include "widgetkit/windowregistry.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Shows how to play the pet's toy game, with one hidden title and text pair per toy stacked on the
// same spot. The constructor builds the pairs without looking at the pet's toy; Form_Load, which
// the registry runs once the window is built, then reveals the pair that matches. The exit button
// asks the registry to unload the window, and the registry in turn calls Form_Unload.
QLabel *hiddenLabel(const QString &text, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setVisible(false);
    return label;
}

} // namespace

GameInstructions::GameInstructions(WindowRegistry &windows, Pet &pet)
    : Form(windows)
    , m_pet(pet)
{
    //: Window title.
    applyDesign({.caption = tr("Game Instructions"),
                 .border = Border::FixedSingle,
                 .clientWidth = 4590,
                 .clientHeight = 3030,
                 .placement = Placement::Centred,
                 .escapeCloses = true,
                 .dialog = true});

    const QFont titleFont = Fonts::design(QStringLiteral("Comic Sans MS"), 18, true);
    const QFont textFont = Fonts::design(QStringLiteral("Comic Sans MS"), 11.25);
    for (const Toys::Toy &toy : Toys::toys) {
        Pair pair;
        pair.title = place(hiddenLabel(Toys::translated(toy.title), titleFont),
                           QString::fromUtf8(toy.titleLabel), at(120, 120, 4335, 645));
        pair.text = place(hiddenLabel(Toys::translated(toy.text), textFont),
                          QString::fromUtf8(toy.textLabel), at(120, 850, 4335, 1695));
        m_pairs.append(pair);
    }

    //: Button that closes the instructions; little room, written in capitals as on the game's
    //: other buttons.
    auto *cmdExit =
        place(new QPushButton(tr("EXIT")), QStringLiteral("cmdExit"), at(3840, 2640, 735, 375));
    connect(cmdExit, &QPushButton::clicked, this, &GameInstructions::cmdExit_Click);
}

void GameInstructions::Form_Load()
{
    // The game that playing opens, also for a pet without a toy the game knows.
    const Toys::Toy &toy = Toys::played(m_pet.identity().toy);
    // The constructor filled m_pairs in table order, so one index serves both lists; a pair added
    // out of step would show the wrong game's text.
    for (qsizetype i = 0; i < m_pairs.size(); ++i) {
        if (toy.value == Toys::toys[i].value) {
            m_pairs[i].text->setVisible(true);
            m_pairs[i].title->setVisible(true);
        }
    }
}

void GameInstructions::Form_Unload()
{
    // The registry marks the form as unloading before it calls here, so the unload reached through
    // cmdExit_Click returns at once instead of recursing.
    cmdExit_Click();
}

void GameInstructions::cmdExit_Click()
{
    windows().unload(this);
}
