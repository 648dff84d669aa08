// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "startup/startprogram.h"
#include "widgetkit/displaytext.h"
#include "widgetkit/form.h"

#include <QGroupBox>
#include <QTest>

class TestHugeValues : public QObject
{
    Q_OBJECT

private slots:
    // A text longer than a window can show is cut at a character boundary and ends in an
    // ellipsis; a shorter one is shown as it is.
    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString limit(200, QLatin1Char('a'));
        QTest::newRow("short") << QStringLiteral("Rex") << QStringLiteral("Rex");
        QTest::newRow("at the limit") << limit << limit;
        QTest::newRow("one more") << limit + QLatin1Char('b') << limit + QChar(0x2026);
        QTest::newRow("megabytes") << QString(8 << 20, QLatin1Char('a')) << limit + QChar(0x2026);
        const QString fish = QStringLiteral("🐟");
        QTest::newRow("pair across the limit") << QString(199, QLatin1Char('a')) + fish + fish
                                               << QString(199, QLatin1Char('a')) + QChar(0x2026);
        QTest::newRow("accent across the limit")
            << QString(199, QLatin1Char('a')) + QStringLiteral("e\u0301") + limit
            << QString(199, QLatin1Char('a')) + QChar(0x2026);
    }
    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(::displayText(text), shown);
    }

    // A name and a town of megabytes: every caption that shows them is cut short, and the
    // record keeps them whole.
    void hugeNameInCaptions()
    {
        const QString name = QString(4 << 20, QLatin1Char('n'));
        const QString town = QString(4 << 20, QLatin1Char('t'));
        TestProgram t({QStringLiteral("Name=") + name, QStringLiteral("Country=") + town,
                       QStringLiteral("Animal=Lob"), QStringLiteral("Toy=Dice")});
        t.restart();
        QCOMPARE(t.record().get(QStringLiteral("Name")), name);
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        QVERIFY(pet->windowTitle().size() < 500);
        QVERIFY(pet->windowTitle().endsWith(QChar(0x2026)));
        QVERIFY(pet->windowTitle().contains(QChar(0x2026) + QStringLiteral(" in t")));
        // The pen's frame shows its whole title: the name gives way, "'s Play Pen" stays.
        const auto *pen = pet->findChild<QGroupBox *>(QStringLiteral("fraPlayPen"));
        QVERIFY(pen->title().endsWith(QStringLiteral("'s Play Pen")));
        QVERIFY(pen->fontMetrics().horizontalAdvance(pen->title()) < pen->width());
        for (const char *side : {"frmPetstats", "frmHelp"}) {
            const QString caption = t.windows().show(QLatin1StringView(side))->windowTitle();
            QVERIFY2(caption.size() < 300, side);
            QVERIFY2(caption.contains(QChar(0x2026)), side);
        }
        QCOMPARE(PetRecord(t.settingsFile()).get(QStringLiteral("Country")), town);
    }

    // A settings file far larger than a pet's record: the pet starts as ever, the player is
    // told once where the whole file was kept, and saves write the record alone.
    void largeFileToldAndMovedAside()
    {
        TestProgram t;
        QByteArray contents = "[Pet%20Data]\nName=Rex\nAnimal=Lob\nToy=Dice\nCountry=Perth\n";
        for (int i = 0; i < 50000; ++i)
            contents += "junk" + QByteArray::number(i) + "=xxxxxxxxxxxxxxxx\n";
        QFile file(t.settingsFile());
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        t.restart();

        const QFileInfo settings(t.settingsFile());
        const QStringList kept =
            settings.dir().entryList({settings.fileName() + QStringLiteral(".*")});
        QCOMPARE(kept.size(), 1);
        const QString aside = settings.dir().filePath(kept.first());
        QCOMPARE(fileContents(aside), contents);
        QCOMPARE(t.alerts().messages.size(), 1);
        QVERIFY(t.alerts().messages.first().contains(aside));
        startProgram(t.program(), t.pet());
        QVERIFY(t.windows().find(QStringLiteral("frmSplash")));
        QVERIFY(t.record().save(QStringLiteral("intCounter2"), QStringLiteral("3")));
        QVERIFY(fileContents(t.settingsFile()).size() < 200);
        QCOMPARE(t.alerts().messages.size(), 1);
    }
};

QTEST_MAIN(TestHugeValues)
#include "test_hugevalues.moc"
