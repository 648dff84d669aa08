// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/wizardlook.h"

#include "widgetkit/fonts.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace {

// Paints widgets by writing the window and button roles into their own palettes, from the border
// colour or the application's standard colours, and builds command buttons.
void fill(QWidget *widget, const QColor &window, const QColor &button)
{
    // Setting the roles explicitly stops the widget from inheriting its parent's colour.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, button);
    widget->setPalette(palette);
    // A plain child widget leaves its background unpainted by default, so the palette alone would
    // not show.
    widget->setAutoFillBackground(true);
}

} // namespace

void WizardLook::paintActiveBorder(QWidget *widget)
{
    fill(widget, activeBorder, activeBorder);
}

void WizardLook::paintControlColour(QWidget *widget)
{
    // Read from the application, since the widget's own palette may carry a colour inherited from
    // a painted parent.
    const QPalette standard = QGuiApplication::palette();
    fill(widget, standard.color(QPalette::Window), standard.color(QPalette::Button));
}

QPushButton *WizardLook::commandButton(const QString &caption, const QString &fontFamily,
                                       const QString &toolTip)
{
    auto *button = new QPushButton(caption);
    button->setFont(Fonts::design(fontFamily, 9, true));
    button->setToolTip(toolTip);
    return button;
}
