// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

#include <QList>

class Pet;
class QLabel;

// How to play the pet's toy game: of the six title and text pairs only the toy's shows.
class GameInstructions : public Form
{
    Q_OBJECT
public:
    GameInstructions(WindowRegistry &windows, Pet &pet);

    void Form_Load() override;
    void Form_Unload() override;
    void cmdExit_Click();

private:
    struct Pair {
        QLabel *title;
        QLabel *text;
    };
    QList<Pair> m_pairs; // in the order of the toy table
    Pet &m_pet;
};
