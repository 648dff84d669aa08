// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

void Fonts::install()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    const auto files = fonts.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")});
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Texts without a font of their own use the classic dialog font the designs were laid out in.
    QGuiApplication::setFont(design(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont Fonts::design(const QString &family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
