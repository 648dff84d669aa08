// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a manual clock, for checks that read it through the desktop's accessibility
// bus. It starts with the record given as key=value arguments and takes one command a line
// on standard input, answering each with "done" once it has run:
//   show WINDOW    loads and shows a window
//   advance MS     moves the clock on, firing every timer due
//   schedule N     sets the need schedule's counter, so that the next posting comes sooner
//   quit
// Message boxes are real ones, for the checker to read and answer. The texts are in the
// language the environment asks for, as the game's own start reads it.
#include "testprogram.h"

#include "startup/translations.h"
#include "widgetkit/fonts.h"

#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::install();
    const Translations translations(QLocale::system().uiLanguages());
    QStringList record;
    for (int i = 1; i < argc; ++i)
        record.append(QString::fromLocal8Bit(argv[i]));
    TestProgram t(record);
    t.alerts().realBoxes = true;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[256];
        if (!std::fgets(line, sizeof line, stdin)) {
            QCoreApplication::quit();
            return;
        }
        const QStringList words = QString::fromLocal8Bit(line).simplified().split(QLatin1Char(' '));
        const QString command = words.value(0);
        if (command == QStringLiteral("show"))
            t.windows().show(words.value(1));
        else if (command == QStringLiteral("advance"))
            t.clock().advance(words.value(1).toLongLong());
        else if (command == QStringLiteral("schedule"))
            t.pet().counters().schedule = int16_t(words.value(1).toShort());
        else if (command == QStringLiteral("quit"))
            QCoreApplication::quit();
        std::printf("done %s\n", qPrintable(command));
        std::fflush(stdout);
    });
    return app.exec();
}
