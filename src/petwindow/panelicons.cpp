// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/panelicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace {

// Draws the pet's panel icons pixel by pixel at each size instead of shrinking one large icon. The
// picture is cropped to its visible part, scaled and centred, and a mark is painted over its lower
// right corner when one is asked for. The icon builder repeats this for each listed size and
// gathers the results in one icon.
struct MarkLook {
    QColor fill;
    QColor edge;
    QColor sign;
};

const MarkLook requestLook{QColor(0xF6, 0xB4, 0x1A), QColor(0x4A, 0x30, 0x00),
                           QColor(0x2B, 0x1C, 0x00)};
const MarkLook dangerLook{QColor(0xD7, 0x1F, 0x1F), QColor(0x5C, 0x00, 0x00),
                          QColor(0xFF, 0xFF, 0xFF)};

// "!" drawn as shapes, so that it needs no font and stays sharp down to 16 pixels: a bar from
// `top` to `bottom` and a dot below it, as fractions of the mark's height.
void drawExclamation(QPainter &painter, const QRectF &mark, qreal top, qreal bottom,
                     const QColor &colour)
{
    // The floor of 1.5 pixels keeps the bar visible in small icons: in a 16-pixel icon the mark is
    // 9 wide inside its outline, and 0.16 of that is only 1.44.
    const qreal width = std::max(1.5, mark.width() * 0.16);
    const qreal x = mark.center().x() - width / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(
        QRectF(x, mark.top() + mark.height() * top, width, mark.height() * (bottom - top)));
    painter.drawRect(QRectF(x, mark.top() + mark.height() * bottom + width * 0.6, width, width));
}

void drawMark(QPainter &painter, PanelIcons::Mark mark, int size)
{
    // For size 16 this gives 9.6, rounded to 10, so the mark covers pixels 6 to 15 both ways.
    const qreal side = qRound(size * 0.6);
    const QRectF area(size - side, size - side, side, side);
    const qreal edge = std::max(1.0, size / 24.0);
    const MarkLook &look = mark == PanelIcons::Mark::Danger ? dangerLook : requestLook;
    painter.setPen(QPen(look.edge, edge));
    painter.setBrush(look.fill);
    // The pen straddles the path, so half its width is taken off each side to keep the outline
    // within the area.
    const QRectF inside = area.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    if (mark == PanelIcons::Mark::Danger) {
        QPainterPath triangle;
        triangle.moveTo(inside.center().x(), inside.top());
        triangle.lineTo(inside.bottomRight());
        triangle.lineTo(inside.bottomLeft());
        triangle.closeSubpath();
        painter.drawPath(triangle);
        // The sign sits low, where the triangle is wide enough for it.
        drawExclamation(painter, inside, 0.36, 0.68, look.sign);
    } else {
        painter.drawEllipse(inside);
        drawExclamation(painter, inside, 0.2, 0.58, look.sign);
    }
}

// Smallest rectangle holding each pixel that is not fully clear; a wholly clear picture gives its
// full rectangle, so the crop is never empty for a loaded picture.
QRect opaqueArea(const QImage &picture)
{
    // The fixed format lets each scan line be read as QRgb values.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QRect area;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area.isEmpty() ? argb.rect() : area;
}

} // namespace

QImage PanelIcons::drawn(Picture pet, Mark mark, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    // The picture's clear margins would leave the pet a speck in a 16-pixel panel.
    QImage whole(Pictures::path(pet));
    // A 40 x 20 crop at size 16 becomes 16 x 8 and is drawn 4 pixels down.
    const QImage picture = whole.copy(opaqueArea(whole))
                               .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage((size - picture.width()) / 2, (size - picture.height()) / 2, picture);
    if (mark != Mark::None)
        drawMark(painter, mark, size);
    return image;
}

QIcon PanelIcons::icon(Picture pet, Mark mark)
{
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(QPixmap::fromImage(drawn(pet, mark, size)));
    return icon;
}
