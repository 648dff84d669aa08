// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

// The wizard pages are painted in the colour of active window borders; some of their
// controls keep the ordinary control colour on top of it.
namespace WizardLook {
// The classic default of that system colour.
inline const QColor activeBorder{0xB4, 0xB4, 0xB4};

void paintActiveBorder(QWidget *widget);
void paintControlColour(QWidget *widget);

// A page's command button: its caption bold at 9 points in the page's font family.
QPushButton *commandButton(const QString &caption, const QString &fontFamily,
                           const QString &toolTip = {});
} // namespace WizardLook
