// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmapCache>
#include <QScreen>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Row = std::pair<Picture, const char *>;

// One row per role; the order does not matter, every role appears once.
constexpr std::array files{
    Row{Picture::Crab, "pets/crab"},
    Row{Picture::Lob, "pets/lob"},
    Row{Picture::Cute, "pets/cute"},
    Row{Picture::SFish, "pets/sfish"},
    Row{Picture::Squid, "pets/squid"},
    Row{Picture::Cat, "pets/cat"},
    Row{Picture::Cat2, "pets/cat2"},
    Row{Picture::Dog, "pets/dog"},
    Row{Picture::Dog2, "pets/dog2"},
    Row{Picture::Dog3, "pets/dog3"},
    Row{Picture::Mox1, "pets/mox1"},
    Row{Picture::Mox3, "pets/mox3"},
    Row{Picture::Mox4, "pets/mox4"},
    Row{Picture::Mox5, "pets/mox5"},
    Row{Picture::Mox6, "pets/mox6"},
    Row{Picture::Frog, "pets/frog"},
    Row{Picture::Turt, "pets/turt"},
    Row{Picture::Frog2, "pets/frog2"},
    Row{Picture::Liz, "pets/liz"},
    Row{Picture::Snake, "pets/snake"},
    Row{Picture::But, "pets/but"},
    Row{Picture::Ear, "pets/ear"},
    Row{Picture::Spider, "pets/spider"},
    Row{Picture::Lady, "pets/lady"},
    Row{Picture::Bug, "pets/bug"},
    Row{Picture::Alien, "pets/alien"},
    Row{Picture::Blue, "pets/blue"},
    Row{Picture::Sq, "pets/sq"},
    Row{Picture::Omeba, "pets/omeba"},
    Row{Picture::Worm, "pets/worm"},
    Row{Picture::EggSeaLife, "eggs/sealife"},
    Row{Picture::EggCatsAndDogs, "eggs/catsanddogs"},
    Row{Picture::EggMoxikin, "eggs/moxikin"},
    Row{Picture::EggReptiles, "eggs/reptiles"},
    Row{Picture::EggInsects, "eggs/insects"},
    Row{Picture::EggMisc, "eggs/misc"},
    Row{Picture::EightBall, "toys/eightball"},
    Row{Picture::Plane, "toys/plane"},
    Row{Picture::AlphabetBlock, "toys/block"},
    Row{Picture::Die, "toys/die"},
    Row{Picture::MarbleBag, "toys/marblebag"},
    Row{Picture::Bomb, "toys/bomb"},
    Row{Picture::Strawberry, "care/strawberry"},
    Row{Picture::RubbishBin, "care/rubbishbin"},
    Row{Picture::Syringe, "care/syringe"},
    Row{Picture::Pawn, "misc/pawn"},
    Row{Picture::ResetMark, "misc/reset"},
    Row{Picture::SplashTitle, "misc/title"},
    Row{Picture::Pocket, "games/pocket"},
    Row{Picture::Explosion, "games/explosion"},
    Row{Picture::Runway, "games/runway"},
    Row{Picture::MarbleYellow, "games/marble-yellow"},
    Row{Picture::MarbleGreen, "games/marble-green"},
    Row{Picture::MarbleGrey, "games/marble-grey"},
    Row{Picture::MarbleRed, "games/marble-red"},
    Row{Picture::MarbleBlue, "games/marble-blue"},
    Row{Picture::MarblePink, "games/marble-pink"},
    Row{Picture::WireRed, "games/wire-red"},
    Row{Picture::WireBlue, "games/wire-blue"},
    Row{Picture::WireGreen, "games/wire-green"},
    Row{Picture::BlockA, "games/block-a"},
    Row{Picture::BlockB, "games/block-b"},
    Row{Picture::BlockC, "games/block-c"},
    Row{Picture::BlockD, "games/block-d"},
    Row{Picture::BlockE, "games/block-e"},
    Row{Picture::BlockF, "games/block-f"},
};

} // namespace

QString Pictures::path(Picture role)
{
    for (const auto &[picture, file] : files) {
        if (picture == role)
            return QStringLiteral(":/pictures/%1.png").arg(QLatin1String(file));
    }
    Q_UNREACHABLE();
}

QPixmap Pictures::pixmap(Picture role)
{
    // Files are drawn at twice the layout size, sharp on screens scaled by 2. A screen of a
    // smaller scale gets them smoothly reduced once, here, rather than thinned by nearest
    // pixels at every repaint of a moving picture.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = std::clamp(screen ? screen->devicePixelRatio() : 1.0, 1.0, 2.0);
    const QString file = path(role);
    const QString key = file + QLatin1Char('@') + QString::number(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // The pictures a start shows first (the splash's title, the pets and eggs of the choice
        // page) come reduced beside their files: decoding four times the pixels and reducing
        // them cost more than the rest of those windows.
        QString reduced = file;
        reduced.insert(reduced.size() - 4, QStringLiteral("@1x"));
        const bool fromReduced = ratio == 1.0 && QFile::exists(reduced);
        // Decoded through QImage: QPixmap::load would also keep the decoded file in the pixmap
        // cache for the whole run, four times the pixels of a picture reduced below.
        picture = QPixmap::fromImage(QImage(fromReduced ? reduced : file));
        if (ratio < 2.0 && !fromReduced && !picture.isNull()) {
            picture = picture.scaled((QSizeF(picture.size()) * ratio / 2.0).toSize(),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        picture.setDevicePixelRatio(ratio);
        // The splash shows its title once a run: the title goes with the splash instead of
        // holding more memory than all the other pictures together for the rest of the run.
        if (role != Picture::SplashTitle)
            QPixmapCache::insert(key, picture);
    }
    return picture;
}

QIcon Pictures::icon(Picture role)
{
    return QIcon(pixmap(role));
}

QIcon Pictures::programIcon()
{
    return icon(Picture::Mox3);
}
