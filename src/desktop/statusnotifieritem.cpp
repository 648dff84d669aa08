// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/statusnotifieritem.h"
#include "desktop/windowlayer.h"

#include <QDBusMetaType>
#include <QIcon>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <array>

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierPixmap &pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierPixmap &pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.icon << toolTip.title << toolTip.description;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &toolTip)
{
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.icon >> toolTip.title >> toolTip.description;
    argument.endStructure();
    return argument;
}

StatusNotifierItem::StatusNotifierItem(const QString &id, const QDBusObjectPath &menu,
                                       QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_menu(menu)
{
    registerTypes();
}

void StatusNotifierItem::registerTypes()
{
    qDBusRegisterMetaType<StatusNotifierPixmap>();
    qDBusRegisterMetaType<StatusNotifierPixmaps>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
}

StatusNotifierPixmaps StatusNotifierItem::pixmapsOf(const QIcon &icon)
{
    static constexpr std::array sizes{16, 22, 24, 32, 48, 64};
    StatusNotifierPixmaps pixmaps;
    if (icon.isNull())
        return pixmaps;
    for (const int size : sizes) {
        // At a ratio of 1: the panel asks for device pixels and scales them itself.
        const QImage image =
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || std::any_of(pixmaps.cbegin(), pixmaps.cend(), [&](const auto &p) {
                return p.width == image.width() && p.height == image.height();
            }))
            continue;
        StatusNotifierPixmap pixmap{image.width(), image.height(), {}};
        pixmap.argb.resize(qsizetype(image.width()) * image.height() * 4);
        auto *out = reinterpret_cast<quint32 *>(pixmap.argb.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps.append(pixmap);
    }
    return pixmaps;
}

// Hosts read the tooltip as markup of two kinds. KDE Plasma shows it as Qt Quick text in its
// automatic format: plain text, where entities stay as they are written, unless the first line
// looks like HTML, and then a line break counts as a space. GTK hosts (Xfce, MATE, waybar) hand
// it to Pango, where "\n" breaks the line and a bare "&", or a tag Pango does not know such as
// <br>, leaves the whole tooltip empty. No entity or tag reads alike in both; text without
// markup characters does. So '<', '>' and '&' become their look-alikes, anything that would
// break a line becomes a space, and the lines are joined with "\n".
static QString plainLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('<'))
            line += QChar(0x2039); // SINGLE LEFT-POINTING ANGLE QUOTATION MARK
        else if (c == QLatin1Char('>'))
            line += QChar(0x203A); // SINGLE RIGHT-POINTING ANGLE QUOTATION MARK
        else if (c == QLatin1Char('&'))
            line += QChar(0xFF06); // FULLWIDTH AMPERSAND
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            line += QLatin1Char(' ');
        else
            line += c;
    }
    return line;
}

QString StatusNotifierItem::toolTipText(const QString &title)
{
    return plainLine(title);
}

QString StatusNotifierItem::toolTipText(const QStringList &lines)
{
    QStringList plain;
    plain.reserve(lines.size());
    for (const QString &line : lines)
        plain.append(plainLine(line));
    return plain.join(QLatin1Char('\n'));
}

void StatusNotifierItem::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit NewTitle();
}

void StatusNotifierItem::setIcon(const StatusNotifierPixmaps &icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    emit NewIcon();
}

void StatusNotifierItem::setAttentionIcon(const StatusNotifierPixmaps &icon)
{
    if (icon == m_attentionIcon)
        return;
    m_attentionIcon = icon;
    emit NewAttentionIcon();
}

void StatusNotifierItem::setToolTip(const QString &title, const QString &description)
{
    const StatusNotifierToolTip toolTip{QString(), {}, title, description};
    if (toolTip == m_toolTip)
        return;
    m_toolTip = toolTip;
    emit NewToolTip();
}

void StatusNotifierItem::setAccessibleDescription(const QString &description)
{
    if (description == m_accessibleDescription)
        return;
    m_accessibleDescription = description;
    emit NewIcon();
    emit NewAttentionIcon();
}

void StatusNotifierItem::setNeedsAttention(bool needsAttention)
{
    const QString status =
        needsAttention ? QStringLiteral("NeedsAttention") : QStringLiteral("Active");
    if (status == m_status)
        return;
    m_status = status;
    emit NewStatus(status);
}

void StatusNotifierItem::Activate(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    emit activateRequested();
}

void StatusNotifierItem::ProvideXdgActivationToken(const QString &token)
{
    WindowLayer::offerActivationToken(token);
}

void StatusNotifierItem::SecondaryActivate(int x, int y)
{
    // A middle click: the item has nothing of its own for it.
    Q_UNUSED(x);
    Q_UNUSED(y);
}

void StatusNotifierItem::ContextMenu(int x, int y)
{
    emit contextMenuRequested(QPoint(x, y));
}

void StatusNotifierItem::Scroll(int delta, const QString &orientation)
{
    Q_UNUSED(delta);
    Q_UNUSED(orientation);
}
