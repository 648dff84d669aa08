// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a pet record and says what it read; then, for each line on its input, saves a new
// name ("save") or erases the record ("erase") and says whether the record called it done
// and how often it told of a failure, or says the last failure's reason ("reason"). The
// record tests run it as a player would: under an ordinary user where root would pass every
// permission, and apart from the test where a file at the record's path could hold it up.
#include "record/petrecord.h"

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS-FILE\n", argv[0]);
        return 2;
    }
    PetRecord record(QString::fromLocal8Bit(argv[1]));
    int told = 0;
    QString lastReason;
    record.setSaveFailureHandler([&](const QString &reason) {
        ++told;
        lastReason = reason;
    });
    std::printf("read %s\n", qPrintable(record.get(QStringLiteral("Name"))));
    std::fflush(stdout);
    char command[64];
    while (std::fgets(command, sizeof command, stdin)) {
        if (std::strncmp(command, "reason", 6) == 0) {
            std::printf("%s\n", qPrintable(lastReason.replace(QLatin1Char('\n'), u' ')));
        } else {
            const bool erase = std::strncmp(command, "erase", 5) == 0;
            const bool done = erase ? record.deleteApplicationEntry()
                                    : record.save(QStringLiteral("Name"), QStringLiteral("Rover"));
            std::printf("%s told %d\n", done ? "done" : "failed", told);
        }
        std::fflush(stdout);
    }
    return 0;
}
