// SPDX-License-Identifier: GPL-3.0-or-later
// tickbench [--cycles N]
// The cost of the pet window's two busiest timers, the need schedule (every 3.5 s) and the
// walk (every second), fired directly on the real pet window over whole schedule cycles,
// against a bare QTimer timeout delivered by the event loop. Also counts the
// read and write system calls made meanwhile: a tick must not touch the disk.
// Prints "name value" lines.
#include "testprogram.h"

#include "clockwork/timer.h"
#include "widgetkit/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Read and write system calls of this process so far, from /proc/self/io.
qint64 readWriteCalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    qint64 calls = 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("syscr:") || line.startsWith("syscw:"))
            calls += line.mid(6).trimmed().toLongLong();
    }
    return calls;
}

double nanosecondsPerTick(Timer &timer, int ticks)
{
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < ticks; ++i)
        timer.fire();
    return double(elapsed.nsecsElapsed()) / ticks;
}

// The least a timer tick costs in any Qt program: a QTimer's timeout delivered by the
// event loop to a handler that does nothing.
double nanosecondsPerQTimerTimeout(int ticks)
{
    QEventLoop loop;
    QTimer timer;
    int fired = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (++fired == ticks)
            loop.quit();
    });
    timer.start(0);
    QElapsedTimer elapsed;
    elapsed.start();
    loop.exec();
    return double(elapsed.nsecsElapsed()) / ticks;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int cycles = 20;
    if (argc == 3 && std::strcmp(argv[1], "--cycles") == 0)
        cycles = std::max(1, std::atoi(argv[2]));
    const int scheduleTicks = 1400 * cycles;

    TestProgram game({QStringLiteral("Name=Rex"), QStringLiteral("Country=Perth"),
                      QStringLiteral("Animal=Lob"), QStringLiteral("Toy=Dice"),
                      QStringLiteral("Feed=I'm very hungry!!!"),
                      QStringLiteral("Clean=My play pen has become dirty!!!"),
                      QStringLiteral("Play=Please play with me!"),
                      QStringLiteral("Sick=I'm unwell, please care for me!")});
    Form *window = game.windows().show(QStringLiteral("frmMain"));
    auto *schedule = window ? game.pet().findChild<Timer *>(QStringLiteral("timCounter")) : nullptr;
    auto *walk = window ? game.pet().findChild<Timer *>(QStringLiteral("timMover")) : nullptr;
    if (!schedule || !walk) {
        std::fputs("the pet window or its timers are missing\n", stderr);
        return 1;
    }

    // One cycle first, so that lazily built things are built before the clock runs.
    nanosecondsPerTick(*schedule, 1400);
    const QDateTime fileTime = QFileInfo(game.settingsFile()).lastModified();

    // Reading /proc/self/io is itself a read; measure what one reading adds.
    const qint64 first = readWriteCalls();
    const qint64 ownCalls = readWriteCalls() - first;
    const qint64 callsBefore = readWriteCalls();
    const double scheduleNs = nanosecondsPerTick(*schedule, scheduleTicks);
    const double walkNs = nanosecondsPerTick(*walk, scheduleTicks);
    const qint64 calls = readWriteCalls() - callsBefore - ownCalls;
    const double qtimerNs = nanosecondsPerQTimerTimeout(scheduleTicks);

    std::printf("schedule_tick_ns %.0f\n", scheduleNs);
    std::printf("walk_tick_ns %.0f\n", walkNs);
    std::printf("qtimer_tick_ns %.0f\n", qtimerNs);
    std::printf("ticks %d\n", 2 * scheduleTicks);
    std::printf("read_write_calls %lld\n", static_cast<long long>(calls));
    std::printf("settings_file_touched %s\n",
                QFileInfo(game.settingsFile()).lastModified() == fileTime ? "no" : "yes");
    std::printf("requests_posted %lld\n", static_cast<long long>(game.alerts().beeps));
    return 0;
}
