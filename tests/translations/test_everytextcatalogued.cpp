// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the game shows goes through its catalogue. In a pseudo catalogue that sets every
// text of the sources between markers, a shown text with letters outside the markers was
// never marked for translation, or was pieced together around a translated part.
#include "tour.h"

#include "contact.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace {

// As tests/translations/pseudo_catalogue.py sets them.
constexpr QChar openMarker(u'\u27E6');
constexpr QChar closeMarker(u'\u27E7');

struct Shown {
    QString where;
    QString text;
};

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Qt's own OK, Yes and No speak Qt's catalogue.
bool isStandardButton(QAbstractButton *button)
{
    const auto *box = qobject_cast<const QDialogButtonBox *>(button->parentWidget());
    return box && box->standardButton(button) != QDialogButtonBox::NoButton;
}

QList<Shown> textsOf(QWidget *window)
{
    QList<Shown> texts;
    const auto add = [&texts](const QString &where, const QString &text) {
        if (!text.isEmpty())
            texts.append({where, text});
    };
    const QString name = nameOf(window);
    // A window without a title bar shows no caption.
    if (!window->windowFlags().testFlag(Qt::FramelessWindowHint))
        add(name + QStringLiteral(" caption"), window->windowTitle());
    QList<QWidget *> controls{window};
    controls += window->findChildren<QWidget *>();
    for (QWidget *control : std::as_const(controls)) {
        if (control != window && !control->isVisibleTo(window))
            continue;
        const QString where = control == window ? name : name + QLatin1Char('/') + nameOf(control);
        add(where + QStringLiteral(" (accessible name)"), control->accessibleName());
        add(where + QStringLiteral(" (accessible description)"), control->accessibleDescription());
        add(where + QStringLiteral(" (tooltip)"), control->toolTip());
        if (auto *label = qobject_cast<QLabel *>(control)) {
            add(where, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            if (!isStandardButton(button))
                add(where, button->text());
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            add(where, frame->title());
        } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
            add(where, box->text());
            add(where + QStringLiteral(" (placeholder)"), box->placeholderText());
        }
    }
    // A menu shows its items whenever it opens, open in the scene or not.
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *item : bar->actions())
            add(name + QStringLiteral("/menu bar"), item->text());
    }
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        const QString where = name + QLatin1Char('/') + menu->objectName();
        add(where + QStringLiteral(" (title)"), menu->title());
        for (const QAction *item : menu->actions()) {
            if (!item->isSeparator() && item->isVisible())
                add(where + QLatin1Char('/') + item->objectName(), item->text());
        }
    }
    return texts;
}

QString outsideMarkers(const QString &text)
{
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == openMarker)
            ++depth;
        else if (c == closeMarker)
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            outside.append(c);
    }
    return outside;
}

// What is left of a text once the catalogue's parts and the known data are taken out: the
// pet's name and town, the program's name, the build's contact texts, the player's answer,
// a file in the test's own folder that a message names, and a block's letter standing alone.
// Numbers have no letters.
QString uncatalogued(const QString &text)
{
    QString rest = outsideMarkers(text);
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    rest.remove(QRegularExpression(QRegularExpression::escape(folder) + QStringLiteral(R"(\S*)")));
    for (const QString &known :
         {Tour::petName, Tour::town, QStringLiteral("Moxikin 2"), QString::fromUtf8(Contact::email),
          QString::fromUtf8(Contact::homePage), Tour::blocksAnswer})
        rest.remove(known);
    rest.remove(QRegularExpression(QStringLiteral(R"(\b[A-F]\b)")));
    return rest;
}

bool hasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TestEveryTextCatalogued : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pseudo.load(QStringLiteral(MOXIKIN_PSEUDO_CATALOGUE)));
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
        // The catalogue speaks: a text of the tables comes back between markers.
        QCOMPARE(QCoreApplication::translate("Toys", "dice"),
                 QString(openMarker + QStringLiteral("dice") + closeMarker));
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_pseudo); }

    void everyShownTextIsCatalogued_data()
    {
        QTest::addColumn<QString>("scene");
        for (const QString &scene : Tour::scenes())
            QTest::newRow(qPrintable(scene)) << scene;
    }
    void everyShownTextIsCatalogued()
    {
        QFETCH(QString, scene);
        Tour::Visit visit(scene);
        QVERIFY2(visit.fault().isEmpty(), qPrintable(visit.fault()));

        QList<Shown> shown;
        for (QWidget *window : visit.windows()) {
            // An open menu is read with the window it belongs to.
            if (!qobject_cast<QMenu *>(window))
                shown += textsOf(window);
        }
        for (const QString &message : visit.messages())
            Tour::lookAtMessageBox(message, [&shown](QMessageBox &box) { shown += textsOf(&box); });
        for (const RecordingAlerts::Notification &notification : visit.notifications()) {
            shown.append({QStringLiteral("notification"), notification.summary});
            shown.append({QStringLiteral("notification body"), notification.body});
        }
        for (const QString &sentence : visit.announcements())
            shown.append({QStringLiteral("announcement"), sentence});

        QStringList faults;
        for (const Shown &text : std::as_const(shown)) {
            if (hasLetters(uncatalogued(text.text)))
                faults.append(QStringLiteral("%1: \"%2\"").arg(text.where, text.text));
        }
        for (const QString &fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("Texts not from the catalogue: %1, each named above")
                                .arg(faults.size())));
    }

private:
    QTranslator m_pseudo;
};

QTEST_MAIN(TestEveryTextCatalogued)
#include "test_everytextcatalogued.moc"
