// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// The wizard pages are painted in the colour of active window borders; some of their
// controls keep the ordinary control colour on top of it.
namespace WizardLook {
// The classic default of that system colour.
inline const QColor activeBorder{0xB4, 0xB4, 0xB4};

void paintActiveBorder(QWidget *widget);
void paintControlColour(QWidget *widget);
} // namespace WizardLook
