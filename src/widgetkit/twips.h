// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Window layouts are measured in twips: 15 to a logical pixel.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}
