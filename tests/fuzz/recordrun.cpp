// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordrun.h"

#include "catalogues/animals.h"
#include "catalogues/toys.h"
#include "pet/eggtable.h"
#include "record/counter.h"
#include "record/inicodec.h"
#include "record/inidocument.h"
#include "record/petrecord.h"
#include "record/recordkeys.h"
#include "widgetkit/displaytext.h"
#include "windows/petstatistics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace RecordKeys;
void require(bool rule, const char *what)
{
    if (!rule)
        qFatal("broken rule: %s", what);
}

int16_t readCounter(const QString &text)
{
    const std::optional<int16_t> counter = textToCounter(text);
    if (counter)
        require(textToCounter(counterToText(*counter)) == counter, "counter text round trip");
    const int16_t value = counter.value_or(1);
    for (int amount : {-32768, -4, 1, 4, 32767}) {
        const int sum = addSaturating(value, amount);
        require(sum >= -32768 && sum <= 32767, "saturated sum in range");
    }
    return value;
}

void readWeight(int16_t weight)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German)};
    for (const QLocale &locale : locales)
        require(PetStatistics::weightText(weight, locale).endsWith(QStringLiteral(" Grams")),
                "weight text");
}

void readInstall(const QString &text)
{
    static const QDateTime now(QDate(2026, 6, 1), QTime(12, 0));
    const QDateTime install = PetStatistics::readInstall(text).value_or(now);
    const int days = PetStatistics::ageInDays(install, now);
    require(days >= 0, "age not negative");
    require(PetStatistics::ageText(days).startsWith(QStringLiteral("Your Pet is ")), "age text");
}

// A text as a window shows it on one line, less the marks that set a text apart.
bool breaksLine(QChar c)
{
    return c.direction() == QChar::DirB || c == QChar::LineSeparator || c == u'\v' || c == u'\f';
}

QString asShownOnOneLine(const QString &text)
{
    QString line;
    for (const QChar c : text) {
        if (breaksLine(c))
            line += QLatin1Char(' ');
        else if (c.unicode() < 0x2066 || c.unicode() > 0x2069)
            line += c;
    }
    return line;
}

void readName(const QString &text)
{
    const QString shown = displayText(text);
    const QString line = asShownOnOneLine(shown);
    const QString whole = asShownOnOneLine(text.left(201));
    require(line.size() <= 201 && (line == whole || whole.startsWith(line.chopped(1))),
            "a shown name is the start of the name");
    require(std::none_of(shown.cbegin(), shown.cend(), breaksLine), "a shown name is one line");
}

void readEggs(int16_t counter)
{
    for (int row = 0; row < int(EggTable::rows.size()); ++row)
        require(Animals::find(QLatin1StringView(EggTable::animal(row, counter))) != nullptr,
                "an egg gives one of the pets");
}

// Every value read by what reads it in the game.
template <class Get>
void readRecord(const Get &get)
{
    for (QLatin1StringView key : {unusedCounter, neglect, dirtyPen, turn})
        readCounter(get(key));
    readWeight(readCounter(get(weight)));
    readEggs(readCounter(get(eggCounter)));
    readInstall(get(install));
    for (QLatin1StringView key : {name, ownerName, town, feed, clean, play, sick})
        readName(get(key));
    [[maybe_unused]] const Animals::Animal *pet = Animals::find(get(animal));
    [[maybe_unused]] const Toys::Toy *plaything = Toys::find(get(toy));
}

// One text through every reader, whatever key it would stand under.
void readAny(const QString &text)
{
    const int16_t counter = readCounter(text);
    readWeight(counter);
    readEggs(counter);
    readInstall(text);
    readName(text);
    [[maybe_unused]] const Animals::Animal *pet = Animals::find(text);
    [[maybe_unused]] const Toys::Toy *plaything = Toys::find(text);
}

// A key and a value taken from the input, so that the fuzzer steers what is saved.
std::pair<QString, QString> changeFrom(const QByteArray &input)
{
    const qsizetype cut = input.isEmpty() ? 0 : uchar(input.back()) % (input.size() + 1);
    const QByteArray tail = input.mid(cut);
    QString key = QString::fromUtf8(tail.left(12));
    if (key.isEmpty())
        key = RecordKeys::all[input.size() % std::size(RecordKeys::all)];
    // Raw UTF-16 as well, so that lone surrogates and NULs are saved too.
    const QString value =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(tail.constData()), tail.size() / 2) +
        QString::fromUtf8(input.left(cut));
    return {key, value};
}

void inMemory(const QByteArray &input)
{
    IniDocument document(PetRecord::section());
    document.parse(input);
    readRecord([&](QLatin1StringView stored) { return document.value(stored); });

    // Trimmed to the pet's own keys, a file keeps their values.
    IniDocument trimmed(PetRecord::section());
    trimmed.parse(input, {16, [](const QString &own) { return own.size() < 8; }});
    for (QLatin1StringView own : RecordKeys::all) {
        if (own.size() < 8)
            require(trimmed.value(own) == document.value(own), "trimming keeps own values");
    }

    // Written back unchanged, the file reads the same and writes the same again.
    const QByteArray written = document.toBytes();
    IniDocument again(PetRecord::section());
    again.parse(written);
    require(again.toBytes() == written, "a written file writes back the same");
    for (QLatin1StringView stored : RecordKeys::all)
        require(again.value(stored) == document.value(stored), "values survive a write");

    // A saved value reads back exactly, and no other value moves.
    const auto [key, value] = changeFrom(input);
    readAny(value);
    require(IniCodec::decodeValue(IniCodec::encodeValue(value)) == value, "value codec");
    require(IniCodec::decodeKey(IniCodec::encodeKey(key)) == key, "key codec");
    document.setValue(key, value);
    again.parse(document.toBytes());
    require(again.value(key) == value, "a saved value reads back");
    for (QLatin1StringView other : RecordKeys::all) {
        if (other.compare(key, Qt::CaseInsensitive) != 0)
            require(again.value(other) == document.value(other), "other values stay");
    }
}

void onDisk(const QByteArray &input)
{
    // One folder in memory for the whole run: the record reads the file anew each time.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/moxikin-record-fuzz-XXXXXX")
                                    : QDir::tempPath() +
                                          QStringLiteral("/moxikin-record-fuzz-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("moxikin2.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input) != input.size())
            qFatal("cannot write the settings file");
    }
    const auto [key, value] = changeFrom(input);
    {
        PetRecord record(path);
        readRecord([&](QLatin1StringView stored) { return record.get(stored); });
        require(record.save(key, value), "a save on a writable disk succeeds");
        require(record.get(key) == value, "a save reads back at once");
    }
    const PetRecord reread(path);
    require(reread.get(key) == value, "a save reads back after a restart");
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files)) {
        if (name != QStringLiteral("moxikin2.ini"))
            QFile::remove(folder.filePath(name)); // a moved-aside copy
    }
}

} // namespace

void exerciseRecord(const QByteArray &input)
{
    inMemory(input);
    // The file system costs a hundred times the parsing: one input in eight goes to disk
    // (always the same ones), so that the fuzzer keeps its pace.
    if (qHash(input) % 8 == 0)
        onDisk(input);
}
