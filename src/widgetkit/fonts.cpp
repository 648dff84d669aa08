// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

std::thread &configurationReader()
{
    static std::thread reader;
    return reader;
}

void addFont(const QString &path)
{
    // Uncompressed in the program, a font is lent to the font database where it lies: no copy
    // of its half megabyte in the heap, only the pages read ever resident.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    } else {
        QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

void Fonts::readConfigurationAhead()
{
    // Some hundred files of XML and the caches of the fonts: a fifth of the work before the
    // pet choice page, done while the display is connected and the first window is built.
    // Fontconfig keeps one configuration for the program, whichever thread reads it.
    configurationReader() = std::thread([] { FcInit(); });
}

void Fonts::waitForConfiguration()
{
    if (configurationReader().joinable())
        configurationReader().join();
}

void Fonts::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    waitForConfiguration();
    // Every file of the folder is a font (assets/CMakeLists.txt). No name filters: they would
    // bring in a regular expression engine for the listing alone.
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    while (fonts.hasNext())
        addFont(fonts.next());
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Texts without a font of their own use the classic dialog font the windows were laid out in.
    QGuiApplication::setFont(design(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont Fonts::design(const QString &family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
