// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"
#include "specialfiles.h"
#include "testprogram.h"

#include "desktop/autostartentry.h"
#include "petwindow/petwindow.h"
#include "record/playerchoices.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QWindow>

namespace {

QAction *item(Form *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1StringView(name));
}

AutostartEntry autostart()
{
    return AutostartEntry(QCoreApplication::applicationFilePath());
}

} // namespace

class TestPlayerChoices : public QObject
{
    Q_OBJECT

private slots:
    // The four choices follow the File menu's three items and a separator, unchecked until the
    // player checks them.
    void menuItems()
    {
        TestProgram t(adoptedPet());
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        auto *mnuFile = pet->findChild<QMenu *>(QStringLiteral("mnuFile"));
        QStringList texts;
        for (const QAction *action : mnuFile->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(texts, QStringList({"Pet Statistics", "Instructions", "Reset Pet", "-",
                                     "Sleep While I'm Away", "Start With My Session",
                                     "Keep Rex Above Other Windows", "Show Rex In The Panel"}));
        for (const char *name :
             {"mnuSleepAway", "mnuStartSession", "mnuKeepAbove", "mnuShowInPanel"}) {
            QVERIFY(item(pet, name)->isCheckable());
            QVERIFY(item(pet, name)->isEnabled());
            QVERIFY(!item(pet, name)->isChecked());
        }
        QVERIFY(!QFile::exists(autostart().filePath()));
        QVERIFY(!(pet->windowFlags() & Qt::WindowStaysOnTopHint));
    }

    // Checked, each choice is kept outside the pet's record; the record keeps its format, and
    // a death, a reset and a restart keep every choice.
    void choicesOutliveThePet_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("death") << QStringLiteral("death");
        QTest::newRow("reset") << QStringLiteral("reset");
        QTest::newRow("restart") << QStringLiteral("restart");
    }
    void choicesOutliveThePet()
    {
        QFETCH(QString, end);
        TestProgram t(adoptedPet({QStringLiteral("intCounter2=380")}));
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        item(pet, "mnuSleepAway")->trigger();
        item(pet, "mnuStartSession")->trigger();
        item(pet, "mnuKeepAbove")->trigger();
        item(pet, "mnuShowInPanel")->trigger();
        QVERIFY(autostart().isPresent());
        const QString choicesFile = t.program().choices().filePath();
        QCOMPARE(fileContents(choicesFile),
                 QByteArray("[Choices]\nKeepAbove=true\nShowInPanel=true\nSleepWhileAway=true\n"));
        QVERIFY(!fileContents(t.settingsFile()).contains("Sleep"));

        if (end == QStringLiteral("death")) {
            t.clock().advance(70 * 3500 + 17000); // the feed request, left to its penalty
            t.settle();
            QVERIFY(!t.pet().isAlive());
        } else if (end == QStringLiteral("reset")) {
            t.windows()
                .show(QStringLiteral("frmReset"))
                ->findChild<QAbstractButton *>(QStringLiteral("cmdOk"))
                ->click();
            t.settle();
            QCOMPARE(t.record().get(QStringLiteral("Name")), QString());
        }
        QCOMPARE(t.ended(), end != QStringLiteral("restart"));
        t.restart();
        if (end != QStringLiteral("restart")) {
            for (const QString &line : adoptedPet())
                t.record().save(line.section(QLatin1Char('='), 0, 0),
                                line.section(QLatin1Char('='), 1));
        }
        QVERIFY(t.program().choices().isOn(Choices::sleepWhileAway));
        QVERIFY(t.program().choices().isOn(Choices::keepAbove));
        QVERIFY(t.program().choices().isOn(Choices::showInPanel));
        pet = t.windows().show(QStringLiteral("frmMain"));
        QVERIFY(item(pet, "mnuSleepAway")->isChecked());
        QVERIFY(item(pet, "mnuStartSession")->isChecked());
        QVERIFY(item(pet, "mnuKeepAbove")->isChecked());
        QVERIFY(item(pet, "mnuShowInPanel")->isChecked());
        QVERIFY(pet->windowHandle()->flags() & Qt::WindowStaysOnTopHint);

        item(pet, "mnuSleepAway")->trigger();
        item(pet, "mnuStartSession")->trigger();
        item(pet, "mnuKeepAbove")->trigger();
        item(pet, "mnuShowInPanel")->trigger();
        QVERIFY(!item(pet, "mnuStartSession")->isChecked());
        QVERIFY(!QFile::exists(autostart().filePath()));
        QCOMPARE(
            fileContents(choicesFile),
            QByteArray("[Choices]\nKeepAbove=false\nShowInPanel=false\nSleepWhileAway=false\n"));
    }

    // The pet window stays above the others while the choice is on, and changes at once
    // without being hidden; the item, and the panel's, names the pet as the caption does, or
    // the pet when the name is blank.
    void keepAbove_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("named") << QStringLiteral("Rex")
                               << QStringLiteral("Keep Rex Above Other Windows");
        QTest::newRow("no name") << QString() << QStringLiteral("Keep The Pet Above Other Windows");
        QTest::newRow("blank") << QStringLiteral(" \t ")
                               << QStringLiteral("Keep The Pet Above Other Windows");
        QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry")
                                   << QStringLiteral("Keep Tom && Jerry Above Other Windows");
        QTest::newRow("tab") << QStringLiteral("Rex\tII")
                             << QStringLiteral("Keep Rex II Above Other Windows");
    }
    void keepAbove()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TestProgram t(adoptedPet({QStringLiteral("Name=") + name}));
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        QAction *mnuKeepAbove = item(pet, "mnuKeepAbove");
        QCOMPARE(mnuKeepAbove->text(), caption);
        QCOMPARE(
            item(pet, "mnuShowInPanel")->text(),
            QString(caption)
                .replace(QStringLiteral("Keep "), QStringLiteral("Show "))
                .replace(QStringLiteral(" Above Other Windows"), QStringLiteral(" In The Panel")));
        QCOMPARE(pet->windowTitle(), QLatin1Char(' ') + name + QStringLiteral(" in Perth"));

        for (bool above : {true, false}) {
            mnuKeepAbove->trigger();
            QCOMPARE(bool(pet->windowFlags() & Qt::WindowStaysOnTopHint), above);
            QCOMPARE(bool(pet->windowHandle()->flags() & Qt::WindowStaysOnTopHint), above);
            QCOMPARE(t.program().choices().isOn(Choices::keepAbove), above);
            QVERIFY(pet->isVisible());
        }
        QVERIFY(t.alerts().messages.isEmpty());
    }

    // The start item shows the entry as it stands on disk each time the menu opens.
    void startItemShowsTheEntry()
    {
        TestProgram t(adoptedPet());
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        auto *mnuFile = pet->findChild<QMenu *>(QStringLiteral("mnuFile"));
        QVERIFY(autostart().add());
        emit mnuFile->aboutToShow();
        QVERIFY(item(pet, "mnuStartSession")->isChecked());
        QVERIFY(autostart().remove());
        emit mnuFile->aboutToShow();
        QVERIFY(!item(pet, "mnuStartSession")->isChecked());
    }

    // A hand-edited choices file reads as the player meant it, and other keys in it stay.
    void handEditedFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << QByteArray("[Choices]\nSleepWhileAway=true\n") << true;
        QTest::newRow("any case") << QByteArray("[choices]\r\nsleepwhileaway = TRUE\r\n") << true;
        QTest::newRow("one") << QByteArray("[Choices]\nSleepWhileAway=1\n") << true;
        QTest::newRow("zero") << QByteArray("[Choices]\nSleepWhileAway=0\n") << false;
        QTest::newRow("unreadable") << QByteArray("[Choices]\nSleepWhileAway=yes\n") << false;
        QTest::newRow("other section") << QByteArray("[Other]\nSleepWhileAway=true\n") << false;
        QTest::newRow("binary") << QByteArray("\0\xff[Ch\nSleep=\n", 13) << false;
    }
    void handEditedFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, on);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("choices.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text + "[Choices]\nKeepAbove=true\n");
        file.close();

        PlayerChoices choices(path);
        QCOMPARE(choices.isOn(Choices::sleepWhileAway), on);
        QVERIFY(choices.set(Choices::sleepWhileAway, !on));
        QCOMPARE(PlayerChoices(path).isOn(Choices::sleepWhileAway), !on);
        QVERIFY(fileContents(path).contains("KeepAbove=true\n"));
    }

    // A choice that cannot be written holds for this run, and the player is told why.
    void cannotKeepTheChoice()
    {
        TestProgram t(adoptedPet());
        const QString folder = QFileInfo(t.program().choices().filePath()).absolutePath();
        QFile blocker(folder); // a file where the choices' folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        item(pet, "mnuSleepAway")->trigger();
        QVERIFY(t.program().choices().isOn(Choices::sleepWhileAway));
        QCOMPARE(t.alerts().messages.size(), 1);
        QVERIFY(t.alerts().messages[0].contains(t.program().choices().filePath()));
    }

    // Anything but a regular file at the choices file or at the autostart entry is never
    // waited on (a FIFO would hold the start before the pet window shows) and never
    // replaced: it reads as no choice, and changing the choice says why it cannot be kept.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("where");
        for (const QString &kind : SpecialFiles::kinds()) {
            for (const char *where : {"choices", "autostart"})
                QTest::addRow("%s at the %s", qPrintable(kind), where)
                    << kind << QString::fromLatin1(where);
        }
    }
    void specialFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, where);
        TestProgram t(adoptedPet());
        const bool atChoices = where == QLatin1StringView("choices");
        const QString path = atChoices ? t.program().choices().filePath() : autostart().filePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(SpecialFiles::make(kind, path));
        const QString before = SpecialFiles::standing(path);

        t.restart();
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        const char *name = atChoices ? "mnuSleepAway" : "mnuStartSession";
        QVERIFY(!item(pet, name)->isChecked());
        item(pet, name)->trigger();
        QCOMPARE(t.alerts().messages.size(), 1);
        QVERIFY2(t.alerts().messages[0].contains(path + QStringLiteral(" is not a regular file")),
                 qPrintable(t.alerts().messages[0]));
        QCOMPARE(SpecialFiles::standing(path), before);
        // The choice holds for this run all the same.
        if (atChoices)
            QVERIFY(t.program().choices().isOn(Choices::sleepWhileAway));
    }

    // A choices file that could not be read at the start is read again before a choice is
    // kept, so the choices it holds are kept too.
    void readAgainOnceReadable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("choices.ini"));
        QVERIFY(SpecialFiles::make(QStringLiteral("FIFO"), path));
        PlayerChoices choices(path);
        QVERIFY(!choices.isOn(Choices::keepAbove));
        QVERIFY(QFile::remove(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Choices]\nKeepAbove=true\n");
        file.close();
        QVERIFY2(choices.set(Choices::sleepWhileAway, true), qPrintable(choices.errorString()));
        QCOMPARE(fileContents(path),
                 QByteArray("[Choices]\nKeepAbove=true\nSleepWhileAway=true\n"));
    }

    // What the game does not know in the choices file keeps its meaning through a save: the
    // file is read and written in the form QSettings reads, escapes and quotes included.
    void otherKeysKeepTheirMeaning()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("choices.ini"));
        const QMap<QString, QString> others = {
            {QStringLiteral("Note"), QStringLiteral("a;b \"c\" = d")},
            {QStringLiteral("Padded"), QStringLiteral("  x\t")},
            {QStringLiteral("my key/sub"), QStringLiteral("Gr\u00fc\u00dfe")},
            {QStringLiteral("At"), QStringLiteral("@String(x)")},
        };
        {
            QSettings hand(path, QSettings::IniFormat);
            for (auto it = others.cbegin(); it != others.cend(); ++it)
                hand.setValue(QStringLiteral("Choices/") + it.key(), it.value());
        }
        PlayerChoices choices(path);
        QVERIFY2(choices.set(Choices::keepAbove, true), qPrintable(choices.errorString()));
        QVERIFY(PlayerChoices(path).isOn(Choices::keepAbove));
        QSettings again(path, QSettings::IniFormat);
        again.beginGroup(QStringLiteral("Choices"));
        QCOMPARE(again.value(QStringLiteral("KeepAbove")).toString(), QStringLiteral("true"));
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            QCOMPARE(again.value(it.key()).toString(), it.value());
    }

    // The start clears what a killed save of the choices left beside the file, and nothing
    // that may be the player's: a copy of the player's, an older version's copy, another
    // file's copy, and anything that is not a plain file.
    void leftoversOfAKilledSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("choices.ini"));
        const QString copy = QStringLiteral(".choices.ini.moxikin2-unfinished-save-");
        const QStringList kept = {QStringLiteral("choices.ini"),
                                  QStringLiteral("choices.ini.AbCdEf"),
                                  QStringLiteral("choices.ini.Backup"),
                                  QStringLiteral(".other.ini.moxikin2-unfinished-save-AbC1e9"),
                                  copy + QStringLiteral("AbC1e"),
                                  copy + QStringLiteral("AbC1e9x")};
        for (const QString &name : kept + QStringList{copy + QStringLiteral("AbC1e9")}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Choices]\nKeepAbove=true\n");
        }
        QVERIFY(QDir(dir.path()).mkdir(copy + QStringLiteral("Folder")));
        QVERIFY(QFile::link(QStringLiteral("choices.ini.Backup"),
                            dir.filePath(copy + QStringLiteral("Linked"))));

        PlayerChoices choices(path);
        QVERIFY(choices.isOn(Choices::keepAbove));
        QStringList expected =
            kept + QStringList{copy + QStringLiteral("Folder"), copy + QStringLiteral("Linked")};
        expected.sort();
        QStringList found = folderEntries(dir.path());
        found.sort();
        QCOMPARE(found, expected);
    }
};

QTEST_MAIN(TestPlayerChoices)
#include "test_playerchoices.moc"
