// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Who the pet is, as its adoption stored it: the texts stand as stored, the animal and the toy
// as their record values ("" where nothing is stored yet).
struct PetIdentity {
    QString name;
    QString owner;
    QString town;
    QString animal;
    QString toy;
    QString sex;

    friend bool operator==(const PetIdentity &, const PetIdentity &) = default;
};
