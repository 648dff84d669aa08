// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/translations.h"

#include <QTest>

// Checks which language a Translations object picks from a list of wanted ones, and that its texts
// apply only while it lives. Each row gives the wanted list, the language expected and the text
// expected for one menu entry. The object sits in an inner block, so the same look-up can be
// repeated after its end.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // The first of the player's languages that the game speaks wins; English, or the C
    // locale, before any other means the source texts.
    void translationsTakeTheFirstLanguageSpoken_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("language");
        // A null text means that any translation will do, so long as it differs from the source;
        // the wording of the catalogues is not fixed here.
        QTest::addColumn<QString>("feed");
        const QString english = QStringLiteral("Feed The Pet");
        QTest::newRow("German of Austria")
            << QStringList{QStringLiteral("de-AT")} << QStringLiteral("de") << QString();
        QTest::newRow("one without a catalogue, then French")
            << QStringList{QStringLiteral("pt-BR"), QStringLiteral("fr-FR")} << QStringLiteral("fr")
            << QString();
        // English ends the search: Spanish has a catalogue but comes second, so the language stays
        // empty and the source text shows.
        QTest::newRow("English, then Spanish")
            << QStringList{QStringLiteral("en-GB"), QStringLiteral("es")} << QString() << english;
        QTest::newRow("C") << QStringList{QStringLiteral("C")} << QString() << english;
        QTest::newRow("none spoken") << QStringList{QStringLiteral("pt")} << QString() << english;
        QTest::newRow("none asked") << QStringList{} << QString() << english;
    }
    void translationsTakeTheFirstLanguageSpoken()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, language);
        QFETCH(QString, feed);
        {
            const Translations translations(wanted);
            QCOMPARE(translations.language(), language);
            // The context and the source text together are the look-up key; a change to either in
            // the program leaves this text untranslated.
            const QString shown = QCoreApplication::translate("PetWindow", "Feed The Pet");
            if (feed.isNull())
                QVERIFY2(shown != QStringLiteral("Feed The Pet"), qPrintable(shown));
            else
                QCOMPARE(shown, feed);
        }
        // Gone with the object: the next window reads English.
        QCOMPARE(QCoreApplication::translate("PetWindow", "Feed The Pet"),
                 QStringLiteral("Feed The Pet"));
        // The lists are compared in order as well as content, so a new catalogue needs its place
        // here.
        QCOMPARE(Translations::shipped(),
                 (QStringList{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")}));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
