// SPDX-License-Identifier: GPL-3.0-or-later
// storebench [--seconds S] FOLDER
// Saves and gets per second through the pet record, each save durable on disk, against the
// bare cost of the same work: one atomic durable replace of a file of the same size, and a
// settings lookup by the exact key. Prints "name per-second" lines. Then the record on a
// settings file of a million junk keys (46 MB) in the pet's section: the milliseconds of
// opening it with the first save and of a later save, and the memory it took at its peak.
#include "record/petrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Runs work until the time is up and gives the rate per second.
double perSecond(double seconds, const std::function<void(int)> &work)
{
    QElapsedTimer timer;
    timer.start();
    int done = 0;
    do {
        // The clock is read once per 16 calls, which keeps its own cost out of fast work such as a
        // lookup. Work therefore runs at least 16 times, however short the time, and receives 0,
        // 1, 2 and so on without a gap.
        for (int batch = 0; batch < 16; ++batch)
            work(done++);
    } while (timer.nsecsElapsed() < qint64(seconds * 1e9));
    // Divides by the time really spent, since the last batch can overrun the limit: 3200 calls in
    // 2.5 s give 1280, even if 2 s were asked for.
    return done / (double(timer.nsecsElapsed()) / 1e9);
}

// Fills the record with a complete pet, so that the later saves and gets work on a file with
// realistic contents. The "Name" saved here is looked for again at the end of the large-file run.
void adopt(PetRecord &record)
{
    const char *const lines[][2] = {{"Done", "Done"},
                                    {"intCounter6", "2"},
                                    {"Install", "2026-06-01 09:30:00"},
                                    {"intCounter1", "1"},
                                    {"intCounter2", "1"},
                                    {"intCounter3", "1"},
                                    {"intCounter4", "1"},
                                    {"intCounter5", "1"},
                                    {"Feed", "I'm very hungry!!!"},
                                    {"Clean", "My play pen has become dirty!!!"},
                                    {"Play", "Please play with me!"},
                                    {"Sick", "I'm unwell, please care for me!"},
                                    {"Animal", "Crab"},
                                    {"Toy", "Dice"},
                                    {"Sex", "Female"},
                                    {"Name", "Rex"},
                                    {"Your Name", "Sam"},
                                    {"Country", "Perth"}};
    for (const auto &line : lines)
        record.save(QString::fromLatin1(line[0]), QString::fromLatin1(line[1]));
}

// A figure of /proc/self/status in MiB, such as VmRSS or VmHWM (the peak).
double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The kernel writes such a line as a name, a tab, padding and a figure in kB: "VmRSS:",
        // then "12288 kB", gives "12288" after trimming and splitting, and 12288 / 1024 = 12 MiB.
        // An unreadable file or an absent field gives 0.
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    double seconds = 2;
    if (args.size() == 3 && args.first() == QStringLiteral("--seconds")) {
        // Text that is no number becomes 0 here and is turned away with the usage message below.
        seconds = args.at(1).toDouble();
        args = args.mid(2);
    }
    if (args.size() != 1 || seconds <= 0) {
        std::fprintf(stderr, "usage: storebench [--seconds S] FOLDER\n");
        return 2;
    }
    const QString folder = args.first();
    const QString recordPath = folder + QStringLiteral("/record.ini");
    const QString rawPath = folder + QStringLiteral("/raw.ini");
    // Results of an earlier run in the same folder must go first, so that the record starts
    // without a file.
    QFile::remove(recordPath);
    QFile::remove(rawPath);

    PetRecord record(recordPath);
    adopt(record);
    bool allSaved = true;
    const double saves = perSecond(seconds, [&](int i) {
        // The value differs from one save to the next, even at the wrap from 29999 to 0, so no
        // save repeats what is already stored.
        allSaved &= record.save(QStringLiteral("intCounter2"), QString::number(i % 30000));
    });
    if (!allSaved) {
        std::fprintf(stderr, "storebench: a save failed in %s\n", qPrintable(folder));
        return 1;
    }

    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    // Read only after the timed saves, so the raw writes below replace a file of the size the
    // record really reached.
    const QByteArray contents = file.readAll();
    const double rawWrites = perSecond(seconds, [&](int) {
        QSaveFile raw(rawPath);
        raw.open(QIODevice::WriteOnly);
        raw.write(contents);
        // commit() puts the finished temporary file in place of the old one and gives false if
        // opening or writing failed before it, so this one result covers the whole replace.
        allSaved &= raw.commit();
    });

    // Keeps the result of each lookup, so that the work has a visible use. Its last value, from
    // the plain settings lookup, also decides the exit code.
    QString sink;
    const double gets =
        perSecond(seconds / 2, [&](int) { sink = record.get(QStringLiteral("intCounter2")); });
    const double otherCaseGets =
        perSecond(seconds / 2, [&](int) { sink = record.get(QStringLiteral("INTCOUNTER2")); });
    // QSettings loads the file when it is built, so this has to follow the raw writes that fill
    // it. The lookups timed below are then answered from memory.
    QSettings settings(rawPath, QSettings::IniFormat);
    const QString exactKey = PetRecord::section() + QStringLiteral("/intCounter2");
    const double rawGets =
        perSecond(seconds / 2, [&](int) { sink = settings.value(exactKey).toString(); });

    std::printf("save %.1f\nraw_save %.1f\nget %.1f\nget_other_case %.1f\nraw_get %.1f\n", saves,
                rawWrites, gets, otherCaseGets, rawGets);

    const QString largePath = folder + QStringLiteral("/large.ini");
    {
        // The enclosing block closes this file, and so flushes it, before the record opens the
        // same path.
        QFile large(largePath);
        if (!large.open(QIODevice::WriteOnly))
            return 1;
        // The junk lines follow without a section header of their own, so they belong to the
        // section that ends these contents.
        large.write(contents);
        QByteArray junk;
        for (int i = 0; i < 1000000; ++i) {
            junk += "junk" + QByteArray::number(i) + "=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n";
            // Hands the lines over in pieces of about 1 MiB, so the whole text never sits in
            // memory and adds little to the peak measured later. The rest is written after the
            // loop.
            if (junk.size() > (1 << 20)) {
                large.write(junk);
                junk.clear();
            }
        }
        large.write(junk);
    }
    const double memoryBefore = statusMiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    auto largeRecord = std::make_unique<PetRecord>(largePath);
    // The first figure spans both construction and this save, so loading the file is counted
    // wherever the record does it.
    allSaved &= largeRecord->save(QStringLiteral("intCounter2"), QStringLiteral("7"));
    const double firstMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    for (int i = 0; i < 5; ++i)
        allSaved &= largeRecord->save(QStringLiteral("intCounter3"), QString::number(i));
    const double laterMs = double(timer.nsecsElapsed()) / 1e6 / 5;
    // VmHWM is the peak of the whole process. Taking off the resident size from just before the
    // opening leaves the growth above that level.
    const double peak = statusMiB("VmHWM:") - memoryBefore;
    allSaved &= largeRecord->get(QStringLiteral("Name")) == QStringLiteral("Rex");
    largeRecord.reset();
    // If a file with the moved-aside name exists, its size is the one reported; otherwise value(0)
    // gives an empty string and the file at the original path is measured.
    const QString moved =
        QDir(folder).entryList({QStringLiteral("large.ini.moved-aside*")}).value(0);
    const QString measured = moved.isEmpty() ? largePath : folder + QLatin1Char('/') + moved;
    std::printf("large_first_save_ms %.1f\nlarge_save_ms %.2f\nlarge_peak_mib %.1f\n"
                "large_file_mib %.1f\n",
                firstMs, laterMs, peak, double(QFileInfo(measured).size()) / (1 << 20));
    for (const QString &name : QDir(folder).entryList({QStringLiteral("large.ini*")}))
        QFile::remove(folder + QLatin1Char('/') + name);
    // A lookup of an absent key leaves a null string, so success needs every checked save and the
    // last plain lookup to have worked.
    return allSaved && !sink.isNull() ? 0 : 1;
}
