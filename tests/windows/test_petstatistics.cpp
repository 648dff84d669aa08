// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "startup/translations.h"
#include "widgetkit/form.h"
#include "windows/petstatistics.h"

#include <QLineEdit>

#include <ctime>
#include <QTest>

namespace {

// Checks how a pet's statistics are worked out and shown: its age in whole days, the reading of
// the stored install time, its weight in grams, and the frmPetstats window that displays them.
// Some tests call the PetStatistics functions directly, while others start a TestProgram on a
// record of "key=value" lines and read the window's text boxes. A slot ending in _data fills the
// table that Qt Test runs row by row through the slot of the same name. Install times are local
// times, so the time zone set in initTestCase has to be in force before the tests run.
QDateTime local(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The C locale fixes the digits and separators whatever the default locale is, which gives the
// form that the "written form" row of readInstall_data expects to be readable. Milliseconds are
// dropped.
QString installText(const QDateTime &when)
{
    return QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

class TestPetStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the first test function, so no test builds a local time
    // under the machine's own zone.
    void initTestCase()
    {
        // Local time with a spring clock change, spelt out so that no zone database is needed.
        qputenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0");
        // Makes the C library read TZ again; without it, rules already taken from the earlier
        // environment could stay in use.
        tzset();
    }

    // The age is the number of midnights from the install day to now, whatever the hours.
    void ageInDays_data()
    {
        QTest::addColumn<QDateTime>("install");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("days");
        // Almost 24 hours pass here without a midnight, so the age stays 0; the next row has two
        // minutes with a midnight between them and gives 1.
        QTest::newRow("same day") << local(2026, 6, 15, 0, 1) << local(2026, 6, 15, 23, 59) << 0;
        QTest::newRow("across midnight")
            << local(2026, 6, 15, 23, 59) << local(2026, 6, 16, 0, 1) << 1;
        // Nearly 48 hours hold a single midnight, so rounding the elapsed time to the nearest day
        // would wrongly give 2.
        QTest::newRow("yesterday morning")
            << local(2026, 6, 14, 0, 0) << local(2026, 6, 15, 23, 59) << 1;
        QTest::newRow("month end") << local(2026, 1, 31, 22, 0) << local(2026, 2, 1, 8, 0) << 1;
        QTest::newRow("February end") << local(2027, 2, 28, 12, 0) << local(2027, 3, 1, 12, 0) << 1;
        // 2024 has a 29 February, so two midnights lie between these noons; the row before covers
        // 2027, which has none, and gives 1.
        QTest::newRow("leap day") << local(2024, 2, 28, 12, 0) << local(2024, 3, 1, 12, 0) << 2;
        QTest::newRow("year end") << local(2025, 12, 31, 23, 55) << local(2026, 1, 1, 0, 5) << 1;
        // One hour short of 365 full days still counts as 365, because the dates alone are
        // compared.
        QTest::newRow("a year") << local(2025, 6, 15, 12, 0) << local(2026, 6, 15, 11, 0) << 365;
        // An install day after today would give -1 by plain subtraction; the age is held at 0
        // instead.
        QTest::newRow("clock put back")
            << local(2026, 6, 16, 9, 0) << local(2026, 6, 15, 9, 0) << 0;
    }
    void ageInDays()
    {
        QFETCH(QDateTime, install);
        QFETCH(QDateTime, now);
        QFETCH(int, days);
        QCOMPARE(PetStatistics::ageInDays(install, now), days);
    }

    // One day is a day; every other count is days.
    void ageText_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("Your Pet is 0 days old");
        QTest::newRow("1") << 1 << QStringLiteral("Your Pet is 1 day old");
        QTest::newRow("12") << 12 << QStringLiteral("Your Pet is 12 days old");
    }
    void ageText()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(PetStatistics::ageText(days), text);
    }

    // "Install" reads back only in the form the pet choice page writes.
    void readInstall_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("install");
        QTest::newRow("written form") << QStringLiteral("2025-12-31 23:55:07")
                                      << QDateTime(QDate(2025, 12, 31), QTime(23, 55, 7));
        // An invalid QDateTime in the "install" column stands for "cannot be read" in this row and
        // those below it.
        QTest::newRow("empty") << QString() << QDateTime();
        QTest::newRow("locale date") << QStringLiteral("31/12/2025 23:55:07") << QDateTime();
        QTest::newRow("no time") << QStringLiteral("2025-12-31") << QDateTime();
        // The text fits the pattern, but February has no 30th day, so the date itself must be
        // checked as well as the form.
        QTest::newRow("no such day") << QStringLiteral("2025-02-30 10:00:00") << QDateTime();
        QTest::newRow("words") << QStringLiteral("yesterday at noon") << QDateTime();
    }
    void readInstall()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, install);
        const std::optional<QDateTime> read = PetStatistics::readInstall(text);
        // The expected time's validity doubles as the expected presence of a result: an invalid
        // one demands an empty optional.
        QCOMPARE(read.has_value(), install.isValid());
        if (read)
            QCOMPARE(*read, install);
    }

    // A time in the hour the spring clock change skips still names its day.
    void readInstallInSkippedHour()
    {
        // Confirms the setting the test rests on: clocks jump from 01:00 to 02:00 on the last
        // Sunday of March, here the 29th, so 01:30 does not exist that day.
        QVERIFY(!QDateTime(QDate(2026, 3, 29), QTime(1, 30)).isValid());
        const std::optional<QDateTime> read =
            PetStatistics::readInstall(QStringLiteral("2026-03-29 01:30:00"));
        QVERIFY(read && read->isValid());
        QCOMPARE(read->date(), QDate(2026, 3, 29));
        // From 29 to 30 March is one midnight, although the first of the two days has only 23
        // hours.
        QCOMPARE(PetStatistics::ageInDays(*read, local(2026, 3, 30, 9, 0)), 1);
    }

    // The weight in tenths is shown in grams, as the shortest text of its single-precision value.
    void weightText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("grams");
        QTest::newRow("1") << QStringLiteral("1") << QStringLiteral("0.1");
        QTest::newRow("10") << QStringLiteral("10") << QStringLiteral("1");
        QTest::newRow("15") << QStringLiteral("15") << QStringLiteral("1.5");
        QTest::newRow("25") << QStringLiteral("25") << QStringLiteral("2.5");
        // Single precision holds this tenth as about 3276.69995, so printing that value with more
        // digits than it needs would show the difference instead of 3276.7.
        QTest::newRow("32767") << QStringLiteral("32767") << QStringLiteral("3276.7");
        QTest::newRow("missing") << QString() << QStringLiteral("0.1");
        QTest::newRow("unreadable") << QStringLiteral("abc") << QStringLiteral("0.1");
    }
    void weightText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, grams);
        QStringList record{QStringLiteral("Name=Rex")};
        // Tests for null rather than empty: the "missing" row passes QString(), and then the
        // record has no line for the counter at all.
        if (!stored.isNull())
            record << QStringLiteral("IntCounter4=") + stored;
        TestProgram t(record);
        auto *stats = t.windows().show(QStringLiteral("frmPetstats"));
        QCOMPARE(stats->findChild<QLineEdit *>(QStringLiteral("txtWeight"))->text(),
                 QStringLiteral("Your Pet Weighs ") + grams + QStringLiteral(" Grams"));
    }

    // The decimal separator is the player's own.
    void weightTextInLocale()
    {
        // The locale is passed in, so this result does not depend on the machine or on a loaded
        // catalogue.
        QCOMPARE(PetStatistics::weightText(15, QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("Your Pet Weighs 1,5 Grams"));
        // A negative weight is neither raised to zero nor stripped of its sign: -5 tenths become
        // -0.5.
        QCOMPARE(PetStatistics::weightText(-5, QLocale::c()),
                 QStringLiteral("Your Pet Weighs -0.5 Grams"));
    }

    // A player who reads German reads German numbers, whatever locale the desktop has
    // otherwise; English again once the catalogue goes.
    void weightTextInThePlayersLanguage()
    {
        // Taken before a catalogue is loaded, as the text that must come back at the end. Called
        // without a locale, weightText has to find the right one itself.
        const QString english = PetStatistics::weightText(15);
        {
            // The inner braces bound the life of this object: its destruction takes the catalogue
            // away before the last comparison.
            const Translations german({QStringLiteral("de")});
            QCOMPARE(german.language(), QStringLiteral("de"));
            // The sentence comes from the catalogue, so its wording may change freely; only the
            // number's form, 1,5, is fixed here.
            QCOMPARE(PetStatistics::weightText(15),
                     QCoreApplication::translate("PetStatistics", "Your Pet Weighs %1 Grams")
                         .arg(QStringLiteral("1,5")));
            // translate() returns the English source when a text has no translation, and the
            // comparison above would then still match; this line rules that out.
            QVERIFY(!PetStatistics::weightText(15).startsWith(QStringLiteral("Your")));
        }
        QCOMPARE(PetStatistics::weightText(15), english);
    }

    // The window names the pet and counts the age from "Install" by the program's clock.
    void window_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("install");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("age");
        // The rows count back from where a new ManualClock stands, and window() leaves its
        // program's clock unmoved, so both must start at the same moment.
        const QDateTime now = ManualClock().now();
        QTest::newRow("installed today")
            << QStringLiteral("Rex") << installText(now.addSecs(-3600))
            << QStringLiteral(" Rex's Statistics") << QStringLiteral("Your Pet is 0 days old");
        QTest::newRow("installed yesterday")
            << QStringLiteral("Rex") << installText(now.addDays(-1))
            << QStringLiteral(" Rex's Statistics") << QStringLiteral("Your Pet is 1 day old");
        // An empty name leaves the rest of the caption as it is, with the leading space and the
        // 's.
        QTest::newRow("twelve days")
            << QString() << installText(now.addDays(-12)) << QStringLiteral(" 's Statistics")
            << QStringLiteral("Your Pet is 12 days old");
        QTest::newRow("unreadable counts as today")
            << QStringLiteral("Rex") << QStringLiteral("15-Jun-26")
            << QStringLiteral(" Rex's Statistics") << QStringLiteral("Your Pet is 0 days old");
        // window() joins "Install=" with this null text, so the record holds the key with an empty
        // value.
        QTest::newRow("missing counts as today")
            << QStringLiteral("Rex") << QString() << QStringLiteral(" Rex's Statistics")
            << QStringLiteral("Your Pet is 0 days old");
    }
    void window()
    {
        QFETCH(QString, name);
        QFETCH(QString, install);
        QFETCH(QString, caption);
        QFETCH(QString, age);
        TestProgram t({QStringLiteral("Name=") + name, QStringLiteral("Install=") + install});
        auto *stats = t.windows().show(QStringLiteral("frmPetstats"));
        QCOMPARE(stats->windowTitle(), caption);
        auto *txtAge = stats->findChild<QLineEdit *>(QStringLiteral("txtAge"));
        auto *txtWeight = stats->findChild<QLineEdit *>(QStringLiteral("txtWeight"));
        QCOMPARE(txtAge->text(), age);
        QVERIFY(!txtAge->isReadOnly());
        QVERIFY(txtWeight->isReadOnly());
    }

    // A stored Install a minute before midnight reads as the previous day just after it.
    void ageAcrossMidnightInWindow()
    {
        TestProgram t({QStringLiteral("Name=Rex"), QStringLiteral("Install=2025-12-31 23:59:00")});
        // Set before the window is shown, so that the displayed age is counted from this moment,
        // two minutes after the stored one.
        t.clock().setNow(local(2026, 1, 1, 0, 1));
        auto *stats = t.windows().show(QStringLiteral("frmPetstats"));
        QCOMPARE(stats->findChild<QLineEdit *>(QStringLiteral("txtAge"))->text(),
                 QStringLiteral("Your Pet is 1 day old"));
    }

    // The player may type into the age box, but not into the weight box; nothing is saved.
    void typing()
    {
        TestProgram t({QStringLiteral("Name=Rex")});
        QFile file(t.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is kept as bytes, so that a change in layout would show as well as a
        // changed value.
        const QByteArray before = file.readAll();
        file.close();
        auto *stats = t.windows().show(QStringLiteral("frmPetstats"));
        auto *txtAge = stats->findChild<QLineEdit *>(QStringLiteral("txtAge"));
        auto *txtWeight = stats->findChild<QLineEdit *>(QStringLiteral("txtWeight"));
        const QString weight = txtWeight->text();
        QTest::keyClicks(txtAge, QStringLiteral("!"));
        QTest::keyClicks(txtWeight, QStringLiteral("!"));
        // Looks for the character anywhere in the text, since where it lands depends on the
        // cursor.
        QVERIFY(txtAge->text().contains(QLatin1Char('!')));
        QCOMPARE(txtWeight->text(), weight);
        // Opening the file again starts reading from its beginning, so this sees what is on disk
        // after the typing.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

// Supplies main() with the QApplication that widgets need. The class with Q_OBJECT is defined in
// this source file, so its moc output has to be included below.
QTEST_MAIN(TestPetStatistics)
#include "test_petstatistics.moc"
