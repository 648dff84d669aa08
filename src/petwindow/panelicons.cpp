// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/panelicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

struct MarkLook {
    QColor fill;
    QColor edge;
    QColor sign;
};

const MarkLook requestLook{QColor(0xF6, 0xB4, 0x1A), QColor(0x4A, 0x30, 0x00), QColor(0x2B, 0x1C, 0x00)};
const MarkLook dangerLook{QColor(0xD7, 0x1F, 0x1F), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF)};

// "!" drawn as shapes, so that it needs no font and stays sharp down to 16 pixels.
void drawExclamation(QPainter &painter, const QRectF &area, const QColor &colour)
{
    const qreal width = std::max(1.5, area.width() * 0.2);
    const qreal x = area.center().x() - width / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(x, area.top() + area.height() * 0.2, width, area.height() * 0.42));
    painter.drawRect(QRectF(x, area.top() + area.height() * 0.7, width, width));
}

void drawMark(QPainter &painter, PanelIcons::Mark mark, int size)
{
    const qreal side = std::round(size * 0.6);
    const QRectF area(size - side, size - side, side, side);
    const qreal edge = std::max(1.0, size / 24.0);
    const MarkLook &look = mark == PanelIcons::Mark::Danger ? dangerLook : requestLook;
    painter.setPen(QPen(look.edge, edge));
    painter.setBrush(look.fill);
    const QRectF inside = area.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    if (mark == PanelIcons::Mark::Danger) {
        QPainterPath triangle;
        triangle.moveTo(inside.center().x(), inside.top());
        triangle.lineTo(inside.bottomRight());
        triangle.lineTo(inside.bottomLeft());
        triangle.closeSubpath();
        painter.drawPath(triangle);
        // The sign sits low, where the triangle is wide enough for it.
        drawExclamation(painter, inside.adjusted(0, inside.height() * 0.22, 0, 0), look.sign);
    } else {
        painter.drawEllipse(inside);
        drawExclamation(painter, inside, look.sign);
    }
}

} // namespace

QImage PanelIcons::drawn(Picture pet, Mark mark, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QImage picture = QImage(Pictures::path(pet))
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
