// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the benchmarks: a bare Qt Widgets program with one window the size of
// the pet window and the pet window's six timers, doing nothing else (or, with --walk,
// moving one picture each second along the pet's own walk).
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "pet/penwalk.h"
#include "widgetkit/twips.h"

#include <array>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Moxikin minimal"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *menus = new QMenuBar(&window);
    menus->addMenu(QStringLiteral("&Pet"));
    menus->addMenu(QStringLiteral("&Help"));
    layout->setMenuBar(menus);
    auto *client = new QWidget;
    client->setFixedSize(332, 350); // 4980 x 5250 twips
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // With --walk, the one-second timer moves a picture of the pet's size about a sunken
    // pen along the pet's walk, from place to place as the pet goes: the least that drawing
    // the walking pet costs.
    QLabel *walker = nullptr;
    if (QCoreApplication::arguments().contains(QStringLiteral("--walk"))) {
        auto *pen = new QFrame(client);
        pen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pen->setLineWidth(2);
        pen->setAutoFillBackground(true);
        pen->setGeometry(8, 16, 315, 212);
        QPixmap picture(41, 33);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::blue);
        painter.drawEllipse(picture.rect().adjusted(1, 1, -1, -1));
        painter.end();
        walker = new QLabel(pen);
        walker->setPixmap(picture);
        walker->setGeometry(twipsToPixels(PenWalk::homeLeft), twipsToPixels(PenWalk::homeTop), 41,
                            33);
    }

    constexpr std::array intervals{3500, 17000, 17000, 38000, 17000, 1000};
    for (const int interval : intervals) {
        auto *timer = new QTimer(&window);
        if (interval == 1000 && walker) {
            QObject::connect(timer, &QTimer::timeout, walker, [walker, step = 0]() mutable {
                const PenWalk::Step &next = PenWalk::steps.at(step);
                step = (step + 1) % int(PenWalk::steps.size());
                walker->move(twipsToPixels(next.left), twipsToPixels(next.top));
            });
        } else {
            QObject::connect(timer, &QTimer::timeout, &window, [] {});
        }
        timer->start(interval);
    }

    window.show();
    QTimer::singleShot(0, &window, [] {
        std::puts("first window shown");
        std::fflush(stdout);
    });
    return app.exec();
}
