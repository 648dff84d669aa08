// SPDX-License-Identifier: GPL-3.0-or-later
// Saves generation after generation of every key until it is killed; the crash-safety test
// kills it at random moments and reads what is left.
#include "record/petrecord.h"
#include "test_crashsafety_values.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS-FILE\n", argv[0]);
        return 2;
    }
    PetRecord record(QString::fromLocal8Bit(argv[1]));
    // Carry on where the last writer was killed: finish its generation, then start anew.
    const int generation =
        CrashSafety::generationOf(record.get(CrashSafety::key(0)), 0).value_or(0);
    int next = 0;
    while (next < CrashSafety::keyCount &&
           CrashSafety::generationOf(record.get(CrashSafety::key(next)), next) == generation)
        ++next;
    bool announced = false;
    for (int current = next == CrashSafety::keyCount ? generation + 1 : generation;; ++current) {
        for (int i = current == generation ? next : 0; i < CrashSafety::keyCount; ++i) {
            if (!record.save(CrashSafety::key(i), CrashSafety::value(current, i)))
                return 1;
            if (!announced) {
                std::puts("saving");
                std::fflush(stdout);
                announced = true;
            }
        }
    }
}
