// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QGroupBox;

// Keeps a frame's title low enough that the marks of accented capitals ("Âge", "Őr") are
// drawn whole, with a pixel clear above them. Styles set the title at the frame's top edge,
// and in some fonts the marks rise above the font's ascent, where the frame cuts them off or
// they touch the edge of the window above.
class FrameTitleStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Gives the frame the application's style with this room for its title.
    static void apply(QGroupBox *frame);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;

private:
    explicit FrameTitleStyle(const QString &baseStyle);
};
