// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "startup/translations.h"
#include "widgetkit/form.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <optional>

namespace {

// The catalogues a player may read the game in, each against English, the source.
const QStringList languages{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
const QString english = QStringLiteral("en");

// A request posted by the schedule, a care button that is not its answer, and the one that is.
struct CareStep {
    int tick;
    const char *key;
    const QString &sentence;
    const char *wrongButton;
    const char *refusal;
    const char *rightButton;
    const char *thanks;
};

const std::array<CareStep, 2> careSteps{{
    {70, "Feed", feedText, "cmdClean", "I dont need to be cleaned.", "cmdFeed",
     "Thank you I am full now!!"},
    {380, "Clean", cleanText, "cmdSick", "I am not sick!", "cmdClean",
     "Thanks for cleaning my pen!"},
}};

void click(Form *form, const char *name)
{
    QVERIFY(form);
    auto *button = form->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

void type(Form *form, const char *box, const QString &text)
{
    QVERIFY(form);
    auto *line = form->findChild<QLineEdit *>(QLatin1String(box));
    QVERIFY2(line, box);
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(line, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(line, &release);
    }
}

// What a player reads for a text of the game's catalogue in the language in use.
QString shown(const char *context, const QString &source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

// A language with a catalogue says the text in its own words.
void expectSpokenIn(const Translations &in, const QString &source, const QString &text)
{
    QVERIFY2(in.language().isEmpty() || text != source,
             qPrintable(QStringLiteral("untranslated in \"%1\": %2").arg(in.language(), source)));
}

// The same clicks and typing on the three pages, whatever language they are shown in.
void adopt(TestProgram &t)
{
    WindowRegistry &windows = t.windows();
    windows.show(QStringLiteral("frmNext"));
    click(windows.find(QStringLiteral("frmNext")), "opt19"); // the reptiles' egg
    click(windows.find(QStringLiteral("frmNext")), "cmdForward");
    click(windows.find(QStringLiteral("frmNext2")), "opt2");
    click(windows.find(QStringLiteral("frmNext2")), "cmdForward");
    Form *details = windows.find(QStringLiteral("frmNext3"));
    type(details, "txtName", QStringLiteral("Rex"));
    type(details, "txtNamey", QStringLiteral("Sam"));
    type(details, "txtCountry", QStringLiteral("Perth"));
    click(details, "optFemale");
    click(details, "cmdFinish");
    t.settle();
}

// The settings file as the wizard left it, and after the pet window has posted requests and
// answered care.
struct Files {
    QByteArray adopted;
    QByteArray cared;
};

void live(const QString &adoptedIn, const QString &caredIn, Files &files)
{
    TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")});
    t.clock().setNow(QDateTime(QDate(2027, 3, 4), QTime(9, 10, 11)));
    std::optional<Translations> language(std::in_place, QStringList{adoptedIn});
    adopt(t);
    if (QTest::currentTestFailed())
        return;
    const QList<std::pair<const char *, QString>> keptInEnglish{
        {"Animal", QStringLiteral("Frog")},
        {"Toy", QStringLiteral("Plane")},
        {"Sex", QStringLiteral("Female")},
        {"Feed", feedText},
        {"Clean", cleanText},
        {"Play", playText},
        {"Sick", sickText},
    };
    for (const auto &[key, value] : keptInEnglish)
        QCOMPARE(t.record().get(QLatin1String(key)), value);
    files.adopted = fileContents(t.settingsFile());

    // The next start of the game, on that record, in the other language.
    language.reset();
    language.emplace(QStringList{caredIn});
    t.restart();
    Form *petWindow = t.windows().show(QStringLiteral("frmMain"));
    QVERIFY(petWindow);
    auto *need = petWindow->findChild<QLabel *>(QStringLiteral("lblNeed"));
    QStringList answers;
    qint64 elapsed = 0;
    for (const CareStep &step : careSteps) {
        t.clock().advance(qint64(step.tick) * 3500 - elapsed);
        const QString request = shown("NeedTexts", step.sentence);
        expectSpokenIn(*language, step.sentence, request);
        QCOMPARE(need->text(), request);
        QCOMPARE(need->accessibleName(), request);
        // A penalty is saved while the translated request stands.
        t.clock().advance(17000);
        elapsed = qint64(step.tick) * 3500 + 17000;
        QCOMPARE(t.record().get(QLatin1String(step.key)), step.sentence);

        click(petWindow, step.wrongButton);
        click(petWindow, step.rightButton);
        for (const char *answer : {step.refusal, step.thanks}) {
            answers << shown("CareAnswers", QLatin1String(answer));
            expectSpokenIn(*language, QLatin1String(answer), answers.last());
        }
        QCOMPARE(t.alerts().messages, answers);
        QCOMPARE(need->text(), QString());
    }
    files.cared = fileContents(t.settingsFile());
}

} // namespace

class TestLanguageKeepsRecord : public QObject
{
    Q_OBJECT

private slots:
    // A pet adopted and cared for in one language leaves the record, byte for byte, that the
    // same clicks leave in English, and reads in the language of whoever starts it next.
    void recordIsTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("adoptedIn");
        QTest::addColumn<QString>("caredIn");
        for (const QString &language : languages) {
            const QByteArray name = language.toLatin1();
            QTest::addRow("%s", name.constData()) << language << language;
            QTest::addRow("adopted in %s, cared for in English", name.constData())
                << language << english;
            QTest::addRow("adopted in English, cared for in %s", name.constData())
                << english << language;
        }
    }
    void recordIsTheSameInEveryLanguage()
    {
        QFETCH(QString, adoptedIn);
        QFETCH(QString, caredIn);
        Files inEnglish;
        live(english, english, inEnglish);
        Files files;
        live(adoptedIn, caredIn, files);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(files.adopted, inEnglish.adopted);
        QCOMPARE(files.cared, inEnglish.cared);
    }

    // A request sentence the game does not know, hand-edited or a text of another of its
    // tables, is shown in every language as it stands, and kept so.
    void unknownRequestShownAsItStands_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        for (const QString &language : languages) {
            const QByteArray name = language.toLatin1();
            QTest::addRow("%s, hand-edited", name.constData())
                << language << QStringLiteral("I could eat a horse!");
            QTest::addRow("%s, a care button's name", name.constData())
                << language << QStringLiteral("Feed The Pet");
            QTest::addRow("%s, a care answer", name.constData())
                << language << QStringLiteral("I am not sick!");
        }
    }
    void unknownRequestShownAsItStands()
    {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        TestProgram t(adoptedPet({QStringLiteral("Feed=") + sentence}));
        const Translations shownIn({language});
        Form *petWindow = t.windows().show(QStringLiteral("frmMain"));
        t.clock().advance(70 * 3500);
        auto *need = petWindow->findChild<QLabel *>(QStringLiteral("lblNeed"));
        QCOMPARE(need->text(), sentence);
        QCOMPARE(need->accessibleName(), sentence);
        QCOMPARE(t.record().get(QStringLiteral("Feed")), sentence);
    }
};

QTEST_MAIN(TestLanguageKeepsRecord)
#include "test_languagekeepsrecord.moc"
