// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// What the statistics window shows of the pet, as stored: the adoption's date in the form the
// pet choice page writes it, and the weight in tenths of a gram.
struct PetStats {
    QString install;
    int16_t weight = 0;

    friend bool operator==(const PetStats &, const PetStats &) = default;
};
