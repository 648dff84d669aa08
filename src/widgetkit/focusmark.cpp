// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/focusmark.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleHintReturnMask>
#include <QStyleOption>

namespace {

// Places the ring outside the control and above its neighbours, and lets clicks through the
// ring's middle.
class MarkStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return FocusMark::ringWidth + FocusMark::gap;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask) {
            if (auto *mask = qstyleoption_cast<QStyleHintReturnMask *>(returned)) {
                const int ring = FocusMark::ringWidth;
                mask->region = QRegion(option->rect) -
                               QRegion(option->rect.adjusted(ring, ring, -ring, -ring));
            }
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// x to the power 2.4, for x in [0, 1]: x² times the fifth root of x², the root by Newton's
// method from 1, which falls towards it and stops where it can fall no further. Not libm's pow:
// with no call into libm left, which the program binds as it loads, it keeps about 0.1 MiB
// less in memory (tools/bench), for a ring drawn once the player uses the keys.
double powerTwoPointFour(double x)
{
    const double square = x * x;
    if (square <= 0.0)
        return 0.0;
    double root = 1.0;
    for (int step = 0; step < 100; ++step) {
        const double next = (4.0 * root + square / (root * root * root * root)) / 5.0;
        if (next >= root)
            break;
        root = next;
    }
    return square * root;
}

double luminance(const QColor &colour)
{
    const auto channel = [](float value) {
        return value <= 0.04045f ? value / 12.92 : powerTwoPointFour((value + 0.055) / 1.055);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

FocusMark::FocusMark(QWidget *window)
    : QFocusFrame(window)
    , m_window(window)
{
    auto *style = new MarkStyle;
    style->setParent(this);
    setStyle(style);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
}

FocusMark *FocusMark::follow(QWidget *window)
{
    return new FocusMark(window);
}

void FocusMark::focusChanged(QWidget *now)
{
    // Menus show their own choice; a window without focus shows none.
    if (!now || now->window() != m_window || now == m_window || qobject_cast<QMenuBar *>(now) ||
        qobject_cast<QMenu *>(now)) {
        hide();
        return;
    }
    setWidget(now);
    if (now->isVisible()) {
        show();
        raise();
    }
}

double FocusMark::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusMark::ringColour(const QColor &highlight, const QColor &background)
{
    // Towards black on a light background, towards white on a dark one, in small steps so
    // that the ring keeps as much of the highlight's hue as it can.
    const QColor towards = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor from = highlight.toRgb();
    QColor ring = from;
    for (int step = 1; step <= 20 && contrast(ring, background) < wantedContrast; ++step) {
        const double share = step / 20.0;
        ring = QColor::fromRgbF(float(from.redF() + (towards.redF() - from.redF()) * share),
                                float(from.greenF() + (towards.greenF() - from.greenF()) * share),
                                float(from.blueF() + (towards.blueF() - from.blueF()) * share));
    }
    return ring;
}

QColor FocusMark::surroundings(const QWidget *control)
{
    for (const QWidget *around = control->parentWidget(); around; around = around->parentWidget()) {
        if (around->autoFillBackground() || around->isWindow())
            return around->palette().color(around->backgroundRole());
    }
    return control->palette().color(QPalette::Window);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    const QWidget *control = widget();
    if (!control)
        return;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(rect());
    ring.addRect(rect().adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth));
    QPainter painter(this);
    painter.fillPath(
        ring, ringColour(control->palette().color(QPalette::Highlight), surroundings(control)));
}
