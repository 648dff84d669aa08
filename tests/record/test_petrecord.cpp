// SPDX-License-Identifier: GPL-3.0-or-later
#include "filecontents.h"
#include "record/counter.h"
#include "record/petrecord.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Runs PetRecord against real files in temporary folders, then checks the result through the same
// object, a second PetRecord on the same path, the raw bytes or QSettings. The second object
// matters because it has nothing in memory and so shows what reached the disk. Slots ending in
// _data fill a table, and Qt Test runs the slot of the same name once for each row. The last tests
// turn to the 16-bit counter helpers that sit on top of the stored text.
class TestPetRecord : public QObject
{
    Q_OBJECT

    QString writeFile(const QTemporaryDir &dir, const QByteArray &contents)
    {
        // The name is fixed, so a second call with the same folder overwrites the first file.
        // handEditWhileRunning relies on that, and saveAllAsOneWrite needs two folders because of
        // it.
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        QFile file(path);
        // Opening with WriteOnly truncates, so shorter contents leave no tail of a longer file
        // behind. QVERIFY cannot be used here, since it returns without a value and this function
        // returns a path.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        file.write(contents);
        // Leaving the function destroys the QFile, which flushes and closes it, so the caller
        // finds the whole contents on disk.
        return path;
    }

private slots:
    // The file lives under XDG_CONFIG_HOME, named after the application.
    void defaultLocation()
    {
        // The variable is set for the whole process, not just for this test. Only the path text is
        // compared, so the folder need not exist.
        qputenv("XDG_CONFIG_HOME", "/tmp/somewhere");
        QCOMPARE(PetRecord::defaultFilePath(QStringLiteral("moxikin2")),
                 QStringLiteral("/tmp/somewhere/moxikin2/moxikin2.ini"));
        // An empty variable counts as unset, so the path falls back to .config in the home folder.
        // The other name shows that the argument changes only the file's name: the folder stays
        // moxikin2.
        qputenv("XDG_CONFIG_HOME", "");
        QCOMPARE(PetRecord::defaultFilePath(QStringLiteral("copy")),
                 QDir::homePath() + QStringLiteral("/.config/moxikin2/copy.ini"));
    }

    // Missing keys read as the empty text, in a fresh store and after either delete.
    void missingKeysReadEmpty()
    {
        QTemporaryDir dir;
        // The folder "sub" does not exist yet, so the first save has to create it.
        PetRecord record(dir.filePath(QStringLiteral("sub/moxikin2.ini")));
        QCOMPARE(record.get(QStringLiteral("Name")), QString());
        QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QVERIFY(record.deleteSection());
        QCOMPARE(record.get(QStringLiteral("Name")), QString());
        // Saved again so that the second kind of delete has an entry to remove.
        QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QVERIFY(record.deleteApplicationEntry());
        QCOMPARE(record.get(QStringLiteral("Name")), QString());
        // A new object reads the file itself, so this fails if the delete emptied only the memory
        // of the first one.
        QCOMPARE(PetRecord(record.filePath()).get(QStringLiteral("Name")), QString());
    }

    // A key matches in any case, and a save in another case replaces the one entry.
    void keysIgnoreCase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        PetRecord record(path);
        // The capital O is deliberate: the next line must find this entry under another spelling.
        record.save(QStringLiteral("intCOunter6"), QStringLiteral("1"));
        QCOMPARE(record.get(QStringLiteral("intCounter6")), QStringLiteral("1"));
        record.save(QStringLiteral("intCounter6"), QStringLiteral("2"));
        record.save(QStringLiteral("IntCounter4"), QStringLiteral("7"));
        QCOMPARE(record.get(QStringLiteral("intCounter4")), QStringLiteral("7"));

        PetRecord reopened(path);
        QCOMPARE(reopened.get(QStringLiteral("INTCOUNTER6")), QStringLiteral("2"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lower-casing the file lets one search find the entry in any spelling. A count of 2 would
        // mean that the second save added a line instead of replacing the first.
        const QByteArray text = file.readAll().toLower();
        QCOMPARE(text.count("intcounter6="), 1);
    }

    // Text typed by the player reads back exactly as saved, also after a restart.
    void awkwardText_data()
    {
        QTest::addColumn<QString>("text");
        // A missing key also reads as the empty text, so this row cannot tell a stored empty value
        // from none at all.
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral(" ");
        QTest::newRow("leading and trailing blanks") << QStringLiteral("  Rex  ");
        // These characters have a meaning of their own in an INI file, such as separator, comment,
        // section, quote, escape or list, so unescaped they would cut or change the value.
        QTest::newRow("ini syntax") << QStringLiteral("= ; [Pet Data] \" \\ # , %20 a=b");
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\r");
        QTest::newRow("unicode") << QStringLiteral("Zoë 🐟 漢字 ﷽");
        // QSettings stores values of other types as @Variant(...), so a text that merely looks
        // like one has to be marked on writing to come back as text. The doubled backslashes put
        // real backslashes in the value, not control characters.
        QTest::newRow("variant lookalike") << QStringLiteral("@Variant(\\0\\0\\0\\x7f)");
        QTest::newRow("long") << QString(5000, QLatin1Char('x')) + QStringLiteral("é");
        // The literal is split because a hex escape takes in every hex digit after it: written in
        // one piece, \x01c would be the single character 0x1c.
        QTest::newRow("control characters") << QStringLiteral("a\tb\x01"
                                                              "c");
        // A decoder may drop U+FEFF at the start of its input as a byte order mark. If the text
        // after an escape were decoded as a piece of its own, the character would be lost here.
        QTest::newRow("byte order mark after an escape")
            << QStringLiteral("\x01") + QChar(0xfeff) + QStringLiteral("x");
        // Half of a surrogate pair has no valid UTF-8 form, so plain encoding would lose it. The 1
        // after it is a hex digit, which a hex escape written just before it could swallow.
        QTest::newRow("lone surrogate")
            << QStringLiteral("a") + QChar(0xd800) + QStringLiteral("1");
    }
    void awkwardText()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        {
            // The block ends this record before the file is read again, as a restart would. The
            // later read also asks for the key in lower case.
            PetRecord record(path);
            QVERIFY(record.save(QStringLiteral("Name"), text));
            QCOMPARE(record.get(QStringLiteral("Name")), text);
        }
        QCOMPARE(PetRecord(path).get(QStringLiteral("name")), text);
    }

    // Deleting the section keeps other sections; deleting the entry empties the file.
    void deletes()
    {
        QTemporaryDir dir;
        // The section is written Pet%20Data because QSettings' INI form percent-encodes the blank
        // in a group name.
        const QString path =
            writeFile(dir, "[Other]\nkeep=1\n\n[Pet%20Data]\nName=Rex\nToy=Dice\n");
        PetRecord record(path);
        QCOMPARE(record.get(QStringLiteral("Name")), QStringLiteral("Rex"));
        QVERIFY(record.deleteSection());
        QCOMPARE(record.get(QStringLiteral("Toy")), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("keep=1"));
        // An open QFile cannot be opened again, so it is closed here for the second read, which
        // then starts afresh on whatever file is at the path by then.
        file.close();
        QVERIFY(record.deleteApplicationEntry());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Blank lines may remain, but keep=1 must be gone: unlike deleteSection, this delete takes
        // the other sections too.
        QCOMPARE(file.readAll().trimmed(), QByteArray());
    }

    // The file reads and writes as QSettings' INI form: a value either side writes, the other
    // reads back the same, so files of earlier versions load and later ones can read ours.
    void sameAsQSettings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Rex");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks around") << QStringLiteral("  Rex \t");
        QTest::newRow("ini syntax") << QStringLiteral("= ; [Pet Data] \" \\ # , %20 a=b");
        QTest::newRow("need sentence") << sickText;
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\r");
        // Control characters here are followed by hex digits, 0x01 by "1" and 0x1f by "f", so an
        // escape that does not mark its end would read back as another character. The literal is
        // split for the same reason.
        QTest::newRow("controls and digits") << QStringLiteral("\x01"
                                                               "1\x1f"
                                                               "f\a\b\f\v\t7");
        // The length of 4 is given because fromUtf16 would otherwise stop at the NUL. The split
        // keeps the 1 from joining the octal escape: the text is a, NUL, 1, b.
        QTest::newRow("nul") << QString::fromUtf16(u"a\0"
                                                   "1b",
                                                   4);
        // QSettings puts one more @ before a text that starts with @, and takes one off on
        // reading. This text must therefore lose exactly one, not both of its own.
        QTest::newRow("at signs") << QStringLiteral("@@Variant(x)");
        // This is the form QSettings gives a QByteArray, so a reader that unwraps it would return
        // abc instead of the whole text.
        QTest::newRow("byte array lookalike") << QStringLiteral("@ByteArray(abc)");
        QTest::newRow("unicode") << QStringLiteral("Zoë 🐟 漢字 \u007f");
        // Left unescaped, a backslash at the end of a value would join the next line to it.
        QTest::newRow("trailing backslash") << QStringLiteral("C:\\pets\\");
    }
    void sameAsQSettings()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString written = dir.filePath(QStringLiteral("qsettings.ini"));
        {
            // QSettings may hold its changes back until it is destroyed, so the block has to end
            // before PetRecord reads the file.
            QSettings settings(written, QSettings::IniFormat);
            settings.setValue(PetRecord::section() + QStringLiteral("/Name"), text);
        }
        QCOMPARE(PetRecord(written).get(QStringLiteral("Name")), text);

        const QString ours = dir.filePath(QStringLiteral("ours.ini"));
        QVERIFY(PetRecord(ours).save(QStringLiteral("Name"), text));
        const QSettings settings(ours, QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        // A comma left unquoted would make QSettings read a list, and a list of several items
        // turns into an empty string here, so the comparison also covers quoting.
        QCOMPARE(settings.value(PetRecord::section() + QStringLiteral("/Name")).toString(), text);
    }

    // Everything in the file that is not the pet's own keys stays as it was, byte for byte,
    // and means to QSettings what it meant before, however the file ends.
    void otherContentKept_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // A stretch of the old file that must still be there, byte for byte, after a save.
        QTest::addColumn<QByteArray>("verbatim");
        // The stretch stops where the pet's section starts, since a save changes that part. [Last]
        // is checked only through QSettings, by comparing its key before and after.
        QTest::newRow("sections and comments")
            << QByteArray("; kept\nroot=1\n\n[Other]\na = \"x, y\" ; note\nb\\c=2\n\n"
                          "[Pet%20Data]\nName=Rex\n; pet comment\n\n[Last]\nz=26\n")
            << QByteArray("; kept\nroot=1\n\n[Other]\na = \"x, y\" ; note\nb\\c=2\n\n");
        QTest::newRow("no pet section yet")
            << QByteArray("[Other]\nkeep=1\n") << QByteArray("[Other]\nkeep=1\n");
        QTest::newRow("no line break at the end")
            << QByteArray("[Other]\nkeep=1") << QByteArray("[Other]\nkeep=1");
        // The quoted value is still open where the file ends, so a section header simply appended
        // would become part of keep.
        QTest::newRow("open quote at the end")
            << QByteArray("[Other]\nkeep=\"a\nb") << QByteArray("[Other]\nkeep=\"a\nb");
        // A line break added straight after this backslash would be escaped by it, and the section
        // header would run on into the value of keep.
        QTest::newRow("backslash at the end")
            << QByteArray("[Other]\nkeep=a\\") << QByteArray("[Other]\nkeep=a\\");
        // The backslash already escapes the carriage return. A newline added next would complete
        // the same escaped line break instead of ending the line.
        QTest::newRow("escaped line break at the end")
            << QByteArray("[Other]\nkeep=a\\\r") << QByteArray("[Other]\nkeep=a\\\r");
        QTest::newRow("windows line ends")
            << QByteArray("[Other]\r\nkeep=1\r\n\r\n[Pet%20Data]\r\nName=Rex\r\n")
            << QByteArray("[Other]\r\nkeep=1\r\n\r\n");
        // The mark must stay directly in front of a section's bracket.
        QTest::newRow("byte order mark")
            << QByteArray("\xef\xbb\xbf[Pet%20Data]\nName=Rex\n") << QByteArray("\xef\xbb\xbf[");
        // Both sections belong to the pet, so Toy from the second has to survive a save of Name,
        // while [Other] between them stays untouched.
        QTest::newRow("pet section twice")
            << QByteArray("[Pet%20Data]\nName=Rex\n[Other]\nk=v\n[Pet%20Data]\nToy=Dice\n")
            << QByteArray("[Other]\nk=v\n");
        // QSettings reads the keys of [General] as keys without a group, so g=1 is compared below
        // as plain g.
        QTest::newRow("general section") << QByteArray("[General]\ng=1\n[Pet%20Data]\nName=Rex\n")
                                         << QByteArray("[General]\ng=1\n");
    }
    void otherContentKept()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, verbatim);
        QTemporaryDir dir;
        const QString path = writeFile(dir, contents);
        // The copy is taken before PetRecord opens the file, so that QSettings can later read the
        // old state beside the new one.
        const QString original = dir.filePath(QStringLiteral("original.ini"));
        QVERIFY(QFile::copy(path, original));
        PetRecord record(path);
        // Read before the save because only some rows have a Toy; in the others it must still be
        // empty afterwards.
        const QString toy = record.get(QStringLiteral("Toy"));
        QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rover")));

        QVERIFY(fileContents(path).contains(verbatim));
        const PetRecord reread(path);
        QCOMPARE(reread.get(QStringLiteral("Name")), QStringLiteral("Rover"));
        QCOMPARE(reread.get(QStringLiteral("Toy")), toy);
        QSettings before(original, QSettings::IniFormat);
        QSettings after(path, QSettings::IniFormat);
        QCOMPARE(after.status(), QSettings::NoError);
        for (const QString &key : before.allKeys()) {
            // The pet's own keys are skipped because the save is meant to change them. Going
            // through the old keys means that a lost one shows up as well as an altered one.
            if (!key.startsWith(PetRecord::section()))
                QCOMPARE(after.value(key), before.value(key));
        }
        QCOMPARE(after.value(PetRecord::section() + QStringLiteral("/Name")).toString(),
                 QStringLiteral("Rover"));
    }

    // A change made to the file by hand while the game runs is kept by the game's next save.
    void handEditWhileRunning()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "[Pet%20Data]\nName=Rex\nToy=Dice\n");
        PetRecord record(path);
        // This overwrites the file after the record has read it. A save that wrote only what the
        // record had in memory would drop Country.
        writeFile(dir, "[Pet%20Data]\nName=Rex\nToy=Dice\nCountry=Perth\n");
        QVERIFY(record.save(QStringLiteral("Toy"), QStringLiteral("Cube")));
        const PetRecord reread(path);
        QCOMPARE(reread.get(QStringLiteral("Country")), QStringLiteral("Perth"));
        QCOMPARE(reread.get(QStringLiteral("Toy")), QStringLiteral("Cube"));
    }

    // A file far larger than a pet's record is moved aside whole as the record opens; the
    // settings file keeps the pet's own keys, in full however long, and nothing else.
    void largeFileMovedAside_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("movedAside");
        const QByteArray pet = "[Pet%20Data]\nName=Rex\nToy=Dice\nintCounter4=12\n";
        QByteArray junkKeys;
        // Each line has 26 characters besides its number, so the 20000 lines come to 520000 +
        // 88890 = 608890 bytes, enough to have the file moved aside.
        for (int i = 0; i < 20000; ++i)
            junkKeys += "junk" + QByteArray::number(i) + "=" + QByteArray(20, 'j') + "\n";
        QTest::newRow("junk section") << pet + "[Junk]\n" + junkKeys << true;
        // With no header in between, the junk keys belong to the pet's section, yet they count as
        // foreign content and are dropped from the settings file.
        QTest::newRow("junk in the pet's section") << pet + junkKeys << true;
        QTest::newRow("junk before the section") << junkKeys + pet << true;
        // The name alone is 3 << 20 = 3145728 bytes, far more than the junk, but the file stays in
        // place: the pet's own values do not count as other content.
        QTest::newRow("a name of megabytes")
            << "[Pet%20Data]\nName=" + QByteArray(3 << 20, 'n') + "\nToy=Dice\nintCounter4=12\n"
            << false;
        // At 100000 bytes this other content stays within the limit. The cut falls inside the line
        // of junk3370, so the file also ends in the middle of a value.
        QTest::newRow("some other content") << pet + "[Other]\n" + junkKeys.left(100000) << false;
    }
    void largeFileMovedAside()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, movedAside);
        QTemporaryDir dir;
        const QString path = writeFile(dir, contents);
        const QString name = contents.contains("Name=Rex") ? QStringLiteral("Rex")
                                                           : QString(3 << 20, QLatin1Char('n'));
        {
            PetRecord record(path);
            QCOMPARE(record.get(QStringLiteral("Name")), name);
            QCOMPARE(record.movedAsidePath().isEmpty(), !movedAside);
            if (movedAside) {
                QCOMPARE(fileContents(record.movedAsidePath()), contents);
                QCOMPARE(record.movedAsideSize(), qint64(contents.size()));
                // The three keys and their header take 46 bytes in the fixture, so 200 leaves room
                // for small differences in layout but not for the junk.
                QVERIFY(fileContents(path).size() < 200);
                QCOMPARE(record.get(QStringLiteral("junk7")), QString());
            } else {
                // Opening alone must not rewrite a file that is left in place.
                QCOMPARE(fileContents(path), contents);
            }
            // Saving after the move checks that the kept keys were not merely left in memory: the
            // reread below must find them beside the new one.
            QVERIFY(record.save(QStringLiteral("intCounter2"), QStringLiteral("5")));
        }
        const PetRecord reread(path);
        QCOMPARE(reread.get(QStringLiteral("Name")), name);
        QCOMPARE(reread.get(QStringLiteral("Toy")), QStringLiteral("Dice"));
        QCOMPARE(reread.get(QStringLiteral("intCounter4")), QStringLiteral("12"));
        QCOMPARE(reread.get(QStringLiteral("intCounter2")), QStringLiteral("5"));
    }

    // Broken files never crash the store: what can be read is read, and saves still work.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("name");
        QTest::newRow("garbage") << QByteArray("this is not ini at all\n]]][[[\n=\n") << QString();
        // The length is given because the data starts with a NUL, at which a plain literal would
        // end.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Pet Data]\x00Name=\x80\x81\n", 20)
                                << QString();
        QTest::newRow("unterminated quote")
            << QByteArray("[Pet Data]\nName=\"Rex\nToy=Dice\n") << QStringLiteral("*");
        QTest::newRow("section without brackets end")
            << QByteArray("[Pet Data\nName=Rex\n") << QStringLiteral("*");
        // The bad line costs only itself. The header also shows that a plain blank in the
        // section's name is accepted as well as %20.
        QTest::newRow("readable after junk")
            << QByteArray("\x01\x02junk\n[Pet Data]\nName=Rex\n") << QStringLiteral("Rex");
        // One line of 1048576 bytes, with neither a line break nor an equals sign.
        QByteArray huge(1 << 20, 'z');
        QTest::newRow("one huge line") << huge << QString();
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = writeFile(dir, contents);
        PetRecord record(path);
        // "*": the reading of a half-broken line is the parser's guess; only no crash counts.
        if (name != QStringLiteral("*"))
            QCOMPARE(record.get(QStringLiteral("Name")), name);
        // Whatever the reading made of the file, a save must leave one that a new record can read.
        QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QCOMPARE(PetRecord(path).get(QStringLiteral("Name")), QStringLiteral("Rex"));
    }

    // A save that cannot reach the disk says so, once for each failed save.
    void failedSaveIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        // A folder in the way makes the save fail whoever runs the test, whereas missing write
        // permission would not stop root.
        QVERIFY(QDir().mkpath(path)); // the file's path is taken by a folder
        PetRecord record(path);
        QStringList reasons;
        record.setSaveFailureHandler([&](const QString &reason) { reasons << reason; });
        QVERIFY(!record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QCOMPARE(reasons.size(), 1);
        QVERIFY(reasons.first().contains(path));
        // The value stays in memory although the save failed, so the running game goes on with it.
        QCOMPARE(record.get(QStringLiteral("Name")), QStringLiteral("Rex"));
        QVERIFY(!record.save(QStringLiteral("Toy"), QStringLiteral("Dice")));
        QCOMPARE(reasons.size(), 2);
    }

    // Keys saved together leave the file as saving them one after another would, keys of
    // other sections kept; a failure is told once and leaves every value in memory.
    void saveAllAsOneWrite()
    {
        // "name" and "Name" are the same key, so the later value has to win: Rex, not the empty
        // text.
        const QList<std::pair<QString, QString>> values{
            {QStringLiteral("Install"), QStringLiteral("2026-06-01 09:30:00")},
            {QStringLiteral("intCounter1"), QStringLiteral("1")},
            {QStringLiteral("Sick"), QStringLiteral("I'm unwell, please care for me!")},
            {QStringLiteral("name"), QString()},
            {QStringLiteral("Name"), QStringLiteral("Rex")}};
        QTemporaryDir together, oneByOne;
        const QByteArray start = "[Other]\nkeep=1\n\n[Pet%20Data]\nToy=Dice\n";
        PetRecord batch(writeFile(together, start));
        PetRecord single(writeFile(oneByOne, start));
        QVERIFY(batch.saveAll(values));
        for (const auto &[key, value] : values)
            QVERIFY(single.save(key, value));
        // Comparing the bytes checks the order of the entries and the spelling of their keys too,
        // not just the values.
        QCOMPARE(fileContents(batch.filePath()), fileContents(single.filePath()));
        QCOMPARE(PetRecord(batch.filePath()).get(QStringLiteral("NAME")), QStringLiteral("Rex"));

        const QString blocked = together.filePath(QStringLiteral("blocked.ini"));
        QVERIFY(QDir().mkpath(blocked));
        PetRecord failing(blocked);
        QStringList reasons;
        failing.setSaveFailureHandler([&](const QString &reason) { reasons << reason; });
        QVERIFY(!failing.saveAll(values));
        // Five values but one report, because they go to the disk in a single write.
        QCOMPARE(reasons.size(), 1);
        QCOMPARE(failing.get(QStringLiteral("Sick")), values.at(2).second);
    }

    // Counters: decimal text of 16-bit integers; anything else is unreadable and reads as 1.
    void counters_data()
    {
        QTest::addColumn<QString>("text");
        // What counter() returns, which is 1 for unreadable text; the next column is what
        // textToCounter says of the same text.
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("readable");
        QTest::newRow("one") << QStringLiteral("1") << 1 << true;
        QTest::newRow("negative") << QStringLiteral("-5") << -5 << true;
        QTest::newRow("largest") << QStringLiteral("32767") << 32767 << true;
        QTest::newRow("smallest") << QStringLiteral("-32768") << -32768 << true;
        QTest::newRow("padded") << QStringLiteral(" 12 ") << 12 << true;
        QTest::newRow("too large") << QStringLiteral("32768") << 1 << false;
        QTest::newRow("too small") << QStringLiteral("-32769") << 1 << false;
        QTest::newRow("empty") << QString() << 1 << false;
        QTest::newRow("word") << QStringLiteral("ten") << 1 << false;
        QTest::newRow("fraction") << QStringLiteral("1.5") << 1 << false;
        // Detecting the base from the prefix would give 16 here; only decimal digits are accepted.
        QTest::newRow("hex") << QStringLiteral("0x10") << 1 << false;
    }
    void counters()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, readable);
        // Checked on its own because counter() returns 1 both for the text "1" and for text it
        // cannot read.
        QCOMPARE(textToCounter(text).has_value(), readable);
        QTemporaryDir dir;
        PetRecord record(dir.filePath(QStringLiteral("moxikin2.ini")));
        record.save(QStringLiteral("intCounter2"), text);
        QCOMPARE(int(record.counter(QStringLiteral("intCounter2"))), value);
        // Only readable rows are turned back into text. The padded one gives "12", since the
        // number does not remember its blanks.
        if (readable)
            QCOMPARE(counterToText(int16_t(value)), QString::number(value));
    }

    // 16-bit sums stop at the ends of the range.
    void saturation()
    {
        // 32760 + 15 is 32775, which is 8 past the largest value; wrapping round in 16 bits would
        // give -32761 instead. The next line mirrors this at the lower end, and the last sum stays
        // in range and is not altered.
        QCOMPARE(int(addSaturating(32760, 15)), 32767);
        QCOMPARE(int(addSaturating(-32760, -15)), -32768);
        QCOMPARE(int(addSaturating(10, 5)), 15);
    }
};

// Runs under a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestPetRecord)
#include "test_petrecord.moc"
