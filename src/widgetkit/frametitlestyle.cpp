// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/frametitlestyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QStyleOptionComplex>

namespace {

// The capitals of the Latin letters of Western and Central Europe that carry a mark.
const QString &accentedCapitals()
{
    static const QString capitals = [] {
        QString all;
        for (char16_t letter = 0xC0; letter <= 0x17E; ++letter) {
            const QChar character(letter);
            if (character.isUpper() && character.decompositionTag() == QChar::Canonical)
                all.append(character);
        }
        return all;
    }();
    return capitals;
}

} // namespace

FrameTitleStyle::FrameTitleStyle(const QString &baseStyle)
    : QProxyStyle(baseStyle)
{}

void FrameTitleStyle::apply(QGroupBox *frame)
{
    // One for all frames; a style is not owned by the widgets that use it.
    static QPointer<FrameTitleStyle> shared;
    if (!shared) {
        shared = new FrameTitleStyle(QApplication::style()->name());
        shared->setParent(qApp);
    }
    frame->setStyle(shared);
}

QRect FrameTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                      SubControl part, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_GroupBox || (part != SC_GroupBoxLabel && part != SC_GroupBoxCheckBox))
        return rect;
    // The title's text hangs from the top of its rectangle: its marks reach this high.
    const QFontMetrics &metrics = option->fontMetrics;
    const int marksTop =
        rect.top() + metrics.ascent() + metrics.tightBoundingRect(accentedCapitals()).top();
    const int clear = option->rect.top() + 1;
    if (marksTop < clear)
        rect.translate(0, clear - marksTop);
    return rect;
}
