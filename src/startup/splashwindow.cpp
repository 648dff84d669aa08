// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/splashwindow.h"

#include "clockwork/timer.h"
#include "startup/splashwalk.h"
#include "version.h"
#include "widgetkit/accessibility.h"
#include "widgetkit/pictures.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

#include <QLabel>

SplashWindow::SplashWindow(WindowRegistry &windows, Clock &clock)
    : Form(windows, Content::PicturesOnly)
    , m_animalLeft(SplashWalk::startLeft)
{
    applyDesign({.caption = QStringLiteral("Moxikin 2"),
                 .border = Border::None,
                 .clientWidth = 6735,
                 .clientHeight = 3810,
                 .inTaskbar = false});

    auto *title = place(new QLabel, QStringLiteral("imgTitle"), at(0, 0, 6735, 3810));
    title->setPixmap(Pictures::pixmap(Picture::SplashTitle));
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title->setAutoFillBackground(true);
    // The artwork's own words.
    //: What a screen reader says for the title picture, which shows the program's name and
    //: version; %1, %2 and %3 are the major, minor and revision numbers.
    title->setAccessibleName(tr("Moxikin 2, Version %1.%2.%3")
                                 .arg(Version::major)
                                 .arg(Version::minor)
                                 .arg(Version::revision));

    imgAnimal = place(new QLabel, QStringLiteral("imgAnimal"),
                      at(SplashWalk::startLeft, SplashWalk::top, 480, 480));
    imgAnimal->setPixmap(Pictures::pixmap(Picture::Mox3));
    Accessibility::markDecoration(imgAnimal);

    timMover = new Timer(clock, QStringLiteral("timMover"), 30, this);
    timMover->setPrecise(true);
    connect(timMover, &Timer::timeout, this, &SplashWindow::walkStep);
    timMover->setEnabled(true);
}

void SplashWindow::moveAnimal(int left)
{
    m_animalLeft = left;
    imgAnimal->move(twipsToPixels(left), twipsToPixels(SplashWalk::top));
}

void SplashWindow::walkStep()
{
    const auto step = SplashWalk::next(m_animalLeft);
    if (!step)
        return;
    moveAnimal(step->left);
    if (step->last) {
        windows().unload(this);
        windows().show(WindowNames::frmMain);
    }
}
