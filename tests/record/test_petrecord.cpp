// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/counter.h"
#include "record/petrecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPetRecord : public QObject
{
    Q_OBJECT

    QString writeFile(const QTemporaryDir &dir, const QByteArray &contents)
    {
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        file.write(contents);
        return path;
    }

private slots:
    // The file lives under XDG_CONFIG_HOME, named after the application.
    void defaultLocation()
    {
        qputenv("XDG_CONFIG_HOME", "/tmp/somewhere");
        QCOMPARE(PetRecord::defaultFilePath(QStringLiteral("moxikin2")),
                 QStringLiteral("/tmp/somewhere/moxikin2/moxikin2.ini"));
        qputenv("XDG_CONFIG_HOME", "");
        QCOMPARE(PetRecord::defaultFilePath(QStringLiteral("copy")),
                 QDir::homePath() + QStringLiteral("/.config/moxikin2/copy.ini"));
    }

    // Missing keys read as the empty text, in a fresh store and after either delete.
    void missingKeysReadEmpty()
    {
        QTemporaryDir dir;
        PetRecord record(dir.filePath(QStringLiteral("sub/moxikin2.ini")));
        QCOMPARE(record.get(QStringLiteral("Name")), QString());
        QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QVERIFY(record.deleteSection());
        QCOMPARE(record.get(QStringLiteral("Name")), QString());
        QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QVERIFY(record.deleteApplicationEntry());
        QCOMPARE(record.get(QStringLiteral("Name")), QString());
        QCOMPARE(PetRecord(record.filePath()).get(QStringLiteral("Name")), QString());
    }

    // A key matches in any case, and a save in another case replaces the one entry.
    void keysIgnoreCase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        PetRecord record(path);
        record.save(QStringLiteral("intCOunter6"), QStringLiteral("1"));
        QCOMPARE(record.get(QStringLiteral("intCounter6")), QStringLiteral("1"));
        record.save(QStringLiteral("intCounter6"), QStringLiteral("2"));
        record.save(QStringLiteral("IntCounter4"), QStringLiteral("7"));
        QCOMPARE(record.get(QStringLiteral("intCounter4")), QStringLiteral("7"));

        PetRecord reopened(path);
        QCOMPARE(reopened.get(QStringLiteral("INTCOUNTER6")), QStringLiteral("2"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll().toLower();
        QCOMPARE(text.count("intcounter6="), 1);
    }

    // Text typed by the player reads back exactly as saved, also after a restart.
    void awkwardText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral(" ");
        QTest::newRow("leading and trailing blanks") << QStringLiteral("  Rex  ");
        QTest::newRow("ini syntax") << QStringLiteral("= ; [Pet Data] \" \\ # , %20 a=b");
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\r");
        QTest::newRow("unicode") << QStringLiteral("Zoë 🐟 漢字 ﷽");
        QTest::newRow("variant lookalike") << QStringLiteral("@Variant(\\0\\0\\0\\x7f)");
        QTest::newRow("long") << QString(5000, QLatin1Char('x')) + QStringLiteral("é");
        QTest::newRow("control characters") << QStringLiteral("a\tb\x01"
                                                              "c");
    }
    void awkwardText()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        {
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
        const QString path =
            writeFile(dir, "[Other]\nkeep=1\n\n[Pet%20Data]\nName=Rex\nToy=Dice\n");
        PetRecord record(path);
        QCOMPARE(record.get(QStringLiteral("Name")), QStringLiteral("Rex"));
        QVERIFY(record.deleteSection());
        QCOMPARE(record.get(QStringLiteral("Toy")), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("keep=1"));
        file.close();
        QVERIFY(record.deleteApplicationEntry());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().trimmed(), QByteArray());
    }

    // Broken files never crash the store: what can be read is read, and saves still work.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("name");
        QTest::newRow("garbage") << QByteArray("this is not ini at all\n]]][[[\n=\n") << QString();
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Pet Data]\x00Name=\x80\x81\n", 20)
                                << QString();
        QTest::newRow("unterminated quote")
            << QByteArray("[Pet Data]\nName=\"Rex\nToy=Dice\n") << QStringLiteral("*");
        QTest::newRow("section without brackets end")
            << QByteArray("[Pet Data\nName=Rex\n") << QStringLiteral("*");
        QTest::newRow("readable after junk")
            << QByteArray("\x01\x02junk\n[Pet Data]\nName=Rex\n") << QStringLiteral("Rex");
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
        QVERIFY(record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QCOMPARE(PetRecord(path).get(QStringLiteral("Name")), QStringLiteral("Rex"));
    }

    // A save that cannot reach the disk says so, once for each failed save.
    void failedSaveIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moxikin2.ini"));
        QVERIFY(QDir().mkpath(path)); // the file's path is taken by a folder
        PetRecord record(path);
        QStringList reasons;
        record.setSaveFailureHandler([&](const QString &reason) { reasons << reason; });
        QVERIFY(!record.save(QStringLiteral("Name"), QStringLiteral("Rex")));
        QCOMPARE(reasons.size(), 1);
        QVERIFY(reasons.first().contains(path));
        QCOMPARE(record.get(QStringLiteral("Name")), QStringLiteral("Rex"));
        QVERIFY(!record.save(QStringLiteral("Toy"), QStringLiteral("Dice")));
        QCOMPARE(reasons.size(), 2);
    }

    // Counters: decimal text of 16-bit integers; anything else is unreadable and reads as 1.
    void counters_data()
    {
        QTest::addColumn<QString>("text");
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
        QTest::newRow("hex") << QStringLiteral("0x10") << 1 << false;
    }
    void counters()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, readable);
        QCOMPARE(textToCounter(text).has_value(), readable);
        QTemporaryDir dir;
        PetRecord record(dir.filePath(QStringLiteral("moxikin2.ini")));
        record.save(QStringLiteral("intCounter2"), text);
        QCOMPARE(int(record.counter(QStringLiteral("intCounter2"))), value);
        if (readable)
            QCOMPARE(counterToText(int16_t(value)), QString::number(value));
    }

    // 16-bit sums stop at the ends of the range.
    void saturation()
    {
        QCOMPARE(int(addSaturating(32760, 15)), 32767);
        QCOMPARE(int(addSaturating(-32760, -15)), -32768);
        QCOMPARE(int(addSaturating(10, 5)), 15);
    }
};

QTEST_GUILESS_MAIN(TestPetRecord)
#include "test_petrecord.moc"
