// SPDX-License-Identifier: GPL-3.0-or-later
// Starts on a settings file as the game does, without its windows: it serves the file and
// says "serving", or hands over to the program that serves it and says so. It says
// "forward" when a later start hands over to it, and "ended" once a signal has ended its
// event loop. A start that cannot hand over says "not reached", and why on its error channel.
#include "startup/singleprogram.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS-FILE\n", argv[0]);
        return 2;
    }
    SingleProgram single(QString::fromLocal8Bit(argv[1]));
    auto say = [](const char *text) {
        std::puts(text);
        std::fflush(stdout);
    };
    if (!single.serves()) {
        const bool handedOver = single.handOver();
        say(handedOver ? "handed over" : "not reached");
        if (!handedOver)
            std::fprintf(stderr, "%s\n", qPrintable(single.refusal()));
        return 0;
    }
    QObject::connect(&single, &SingleProgram::forwardRequested, [&] { say("forward"); });
    QObject::connect(&single, &SingleProgram::endRequested, &app,
                     [] { QCoreApplication::exit(0); });
    say("serving");
    const int status = QApplication::exec();
    say("ended");
    return status;
}
