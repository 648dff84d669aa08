// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFocusFrame>

// A ring around the focused control of a window. It stands just outside the control, so that
// it shows around the thinnest picture, and its colour stands out from what lies around it
// by at least the contrast asked of any mark the player must see. It shows from the moment a
// window opens, not only once Tab has been pressed.
class FocusMark : public QFocusFrame
{
    Q_OBJECT
public:
    // Width of the ring and of the gap between it and the control, in pixels.
    static constexpr int ringWidth = 2;
    static constexpr int gap = 1;
    // The contrast the ring keeps to its surroundings; 3:1 is the least the eye needs.
    static constexpr double wantedContrast = 4.5;

    // Follows the focus inside window from now on; window owns the mark.
    static FocusMark *follow(QWidget *window);

    // Contrast of two colours by their relative luminance, 1 to 21, as the Web Content
    // Accessibility Guidelines measure it.
    static double contrast(const QColor &a, const QColor &b);
    // The highlight colour, darkened (or, on a dark background, lightened) until it stands
    // out from the background by the wanted contrast.
    static QColor ringColour(const QColor &highlight, const QColor &background);
    // The colour around a control: that of the nearest container that paints its background.
    static QColor surroundings(const QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusMark(QWidget *window);
    void focusChanged(QWidget *now);

    QWidget *m_window;
};
