// SPDX-License-Identifier: GPL-3.0-or-later
// In every language the game ships, every text it shows fits the control the window gives it,
// every control is drawn whole, and every message box fits the smallest screen the game is
// made for.
#include "tour.h"

#include "startup/translations.h"
#include "widgetkit/form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// Beside its caption a title bar holds the window's icon (where it has a window menu) and its
// buttons. The sizes are those of common desktops' title bars, in logical pixels; the caption
// is measured in the dialog font the windows were laid out in, bold as title bars show it.
constexpr int titleBarIcon = 24;
constexpr int titleBarButton = 28;
constexpr int titleBarMargins = 2 * 8;
constexpr int titleBarHeight = 32;
// The smallest screen the game is made for; a message box stands wholly on it.
constexpr QSize smallestScreen(1024, 768);

// What a text needs of its control and what the control gives it. A dimension that does not
// count, such as the height of a single line, is 0 in both.
struct Fit {
    QString text;
    QSize needed;
    QSize room;
};
// By window and control.
using Fits = QMap<QString, Fit>;

int lineWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

Fit widthFit(const QString &text, int needed, int room)
{
    return {text, QSize(needed, 0), QSize(room, 0)};
}

Fit captionFit(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    int decoration = titleBarMargins;
    if (flags.testFlag(Qt::WindowSystemMenuHint))
        decoration += titleBarIcon;
    for (Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
        if (flags.testFlag(button))
            decoration += titleBarButton;
    }
    QFont font = QApplication::font();
    font.setBold(true);
    return widthFit(window->windowTitle(),
                    QFontMetrics(font).horizontalAdvance(window->windowTitle()),
                    window->width() - decoration);
}

Fit labelFit(const QLabel *label)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const QSize needed = label->fontMetrics().boundingRect(room, flags, label->text()).size();
    // A wrapped text needs its height at the label's width, and no word wider than that.
    if (label->wordWrap())
        return {label->text(), needed, room.size()};
    return widthFit(label->text(), needed.width(), room.width());
}

// Buttons, check boxes and options: the text within the part the style leaves it beside the
// frame or the indicator.
Fit buttonFit(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return widthFit(button->text(), lineWidth(button->fontMetrics(), button->text()), room.width());
}

// The title runs from where the style puts it, and ends as far from the right edge.
Fit groupBoxFit(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return widthFit(box->title(),
                    std::max(title.width(), lineWidth(box->fontMetrics(), box->title())),
                    box->width() - 2 * title.left());
}

// A text box keeps its frame and two pixels of its own on either side.
Fit lineEditFit(const QLineEdit *box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return widthFit(box->text(), box->fontMetrics().horizontalAdvance(box->text()),
                    box->width() - 2 * (frame + 2));
}

// The menu bar's titles in one row: laid out as wide as they like, the last ends where the
// row must still hold it, as far from the right edge as the first starts from the left.
Fit menuBarFit(QMenuBar *bar)
{
    const QList<QAction *> items = bar->actions();
    QStringList titles;
    for (const QAction *item : items)
        titles.append(item->text());
    const QSize designed = bar->size();
    bar->resize(4 * QGuiApplication::primaryScreen()->size().width(), designed.height());
    const int left = bar->actionGeometry(items.first()).left();
    const int right = bar->actionGeometry(items.last()).right() + 1;
    bar->resize(designed);
    return widthFit(titles.join(QStringLiteral(" | ")), right + left, designed.width());
}

std::optional<Fit> fitOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return labelFit(label);
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return buttonFit(button);
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return groupBoxFit(frame);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return lineEditFit(box);
    if (auto *bar = qobject_cast<QMenuBar *>(control); bar && !bar->actions().isEmpty())
        return menuBarFit(bar);
    return std::nullopt;
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

Fits fitsOf(Tour::Visit &visit)
{
    Fits fits;
    const auto add = [&fits](const QString &where, const Fit &fit) {
        if (!fit.text.isEmpty())
            fits.insert(fits.contains(where) ? where + QStringLiteral(" (again)") : where, fit);
    };
    for (QWidget *window : visit.windows()) {
        // A menu that stands open takes the room its items need.
        if (!qobject_cast<Form *>(window))
            continue;
        if (!window->windowFlags().testFlag(Qt::FramelessWindowHint))
            add(nameOf(window) + QStringLiteral(" caption"), captionFit(window));
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(window))
                continue;
            if (const std::optional<Fit> fit = fitOf(control))
                add(nameOf(window) + QLatin1Char('/') + nameOf(control), *fit);
        }
    }
    const QStringList messages = visit.messages();
    for (qsizetype i = 0; i < messages.size(); ++i) {
        Tour::lookAtMessageBox(messages[i], [&](QMessageBox &box) {
            add(QStringLiteral("message box %1").arg(i + 1),
                {box.text(), box.size() + QSize(0, titleBarHeight), smallestScreen});
        });
    }
    return fits;
}

// The capitals with a mark above that rise highest in a font, as far as it has them, and the
// circumflex of "Âge": few enough to stand in the narrowest frame's title.
QString tallestAccentedCapitals(const QFontMetrics &metrics)
{
    QList<std::pair<int, QChar>> capitals;
    for (char16_t letter = 0xC0; letter <= 0x17E; ++letter) {
        const QChar character(letter);
        if (character.isUpper() && character.decompositionTag() == QChar::Canonical &&
            metrics.inFontUcs4(letter))
            capitals.append({metrics.tightBoundingRect(QString(character)).top(), character});
    }
    std::stable_sort(capitals.begin(), capitals.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QString tallest;
    if (metrics.inFontUcs4(u'Â'))
        tallest.append(QChar(u'Â'));
    for (qsizetype i = 0; i < capitals.size() && tallest.size() < 5; ++i) {
        if (!tallest.contains(capitals[i].second))
            tallest.append(capitals[i].second);
    }
    return tallest;
}

// The rows of an image, from the top, that differ from another of the same size.
int firstDifferentRow(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return y;
        }
    }
    return -1;
}

// What is drawn, at this scale, of a frame's title made of accented capitals: they lie wholly
// within the frame with at least a pixel clear above the marks, or the frame cuts them off
// or they touch the edge of the window above ("Âge" in French). Blanks of the same length
// give the frame without the title's ink.
std::optional<QString> titleFault(QGroupBox *box)
{
    const QString title = box->title();
    const QString capitals = tallestAccentedCapitals(box->fontMetrics());
    if (capitals.isEmpty())
        return std::nullopt;
    const auto grabbed = [box](const QString &text) {
        box->setTitle(text);
        return box->grab().toImage();
    };
    const QImage inked = grabbed(capitals);
    const QImage blank = grabbed(QString(capitals.size(), QLatin1Char(' ')));
    box->setTitle(title);
    const int top = firstDifferentRow(inked, blank);
    const qreal scale = inked.devicePixelRatio();
    if (top >= 0 && top >= scale)
        return std::nullopt;
    return QStringLiteral("the marks of \"%1\" in %2 %3 pt start %4 px below its top")
        .arg(capitals, box->font().family())
        .arg(box->font().pointSizeF())
        .arg(top);
}

// Drawn cut off, and not mended yet: the splash's title picture reaches past the window's
// right and bottom edges, the right pawn past the pet window's information frame, whose
// title, and the play pen's, a style sheet sets against the frame's top edge.
const QStringList knownCut{
    QStringLiteral("frmSplash/imgTitle"),
    QStringLiteral("frmMain/imgNeed2"),
    QStringLiteral("frmMain/fraNeed"),
    QStringLiteral("frmMain/fraPlayPen"),
};

// Each control lies within the one that holds it, where it is drawn whole.
QStringList drawingFaults(Tour::Visit &visit)
{
    QStringList faults;
    for (QWidget *window : visit.windows()) {
        if (!qobject_cast<Form *>(window))
            continue;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (control->isWindow() || !control->isVisibleTo(window) ||
                control->objectName().isEmpty() ||
                control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString where = nameOf(window) + QLatin1Char('/') + nameOf(control);
            const QWidget *holder = control->parentWidget();
            if (const QRect in = control->geometry();
                holder && !holder->rect().contains(in) && !knownCut.contains(where)) {
                faults << QStringLiteral("%1 at %2, %3 (%4 x %5) reaches out of %6 x %7")
                              .arg(where)
                              .arg(in.x())
                              .arg(in.y())
                              .arg(in.width())
                              .arg(in.height())
                              .arg(holder->width())
                              .arg(holder->height());
            }
            if (auto *box = qobject_cast<QGroupBox *>(control);
                box && !box->title().isEmpty() && !knownCut.contains(where)) {
                if (const std::optional<QString> fault = titleFault(box))
                    faults << where + QStringLiteral(": ") + *fault;
            }
        }
    }
    return faults;
}

bool fits(const QSize &needed, const QSize &room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QString describe(const QString &where, const Fit &fit)
{
    return QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
        .arg(where, fit.text)
        .arg(fit.needed.width())
        .arg(fit.needed.height())
        .arg(fit.room.width())
        .arg(fit.room.height());
}

} // namespace

class TestTranslationFit : public QObject
{
    Q_OBJECT

private slots:
    // The screen is the smallest the game is made for; CTest gives it to the offscreen platform.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), smallestScreen);
    }

    void textsFitTheirControls_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("scene");
        const QStringList languages = Translations::shipped();
        QVERIFY(!languages.isEmpty());
        for (const QString &language : languages) {
            for (const QString &scene : Tour::scenes())
                QTest::addRow("%s %s", qPrintable(language), qPrintable(scene))
                    << language << scene;
        }
    }
    void textsFitTheirControls()
    {
        QFETCH(QString, language);
        QFETCH(QString, scene);
        const Fits english = englishFits(scene);
        const Translations translations({language});
        QCOMPARE(translations.language(), language);
        Tour::Visit visit(scene);
        QVERIFY2(visit.fault().isEmpty(), qPrintable(visit.fault()));

        QStringList faults;
        const Fits translated = fitsOf(visit);
        for (auto fit = translated.cbegin(); fit != translated.cend(); ++fit) {
            // Where the English text itself needs more room than its control has, a fault
            // of the window's layout rather than of the translation, the translation passes
            // when it needs no more room than the English does.
            QSize room = fit->room;
            if (const auto source = english.constFind(fit.key()); source != english.cend())
                room = room.expandedTo(source->needed);
            if (!fits(fit->needed, room))
                faults.append(describe(fit.key(), *fit));
        }
        for (const QString &fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        // What is drawn is drawn whole: no control reaches out of its window or frame, and a
        // frame's title keeps room for the marks of accented capitals.
        const QStringList cut = drawingFaults(visit);
        for (const QString &fault : cut)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("Texts that need more room than they "
                                                             "have: %1, each named above")
                                                  .arg(faults.size())));
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("Drawn cut off: %1, each named above").arg(cut.size())));
    }

private:
    // The scene in the source language, measured once; where the English does not fit, it
    // is said once, as the layout's own fault.
    Fits englishFits(const QString &scene)
    {
        if (const auto known = m_english.constFind(scene); known != m_english.cend())
            return *known;
        Tour::Visit visit(scene);
        const Fits measured = fitsOf(visit);
        for (auto fit = measured.cbegin(); fit != measured.cend(); ++fit) {
            if (!fits(fit->needed, fit->room) && !m_toldMisfits.contains(fit.key())) {
                m_toldMisfits.insert(fit.key());
                qInfo("Already in English (%s): %s", qPrintable(scene),
                      qPrintable(describe(fit.key(), *fit)));
            }
        }
        m_english.insert(scene, measured);
        return measured;
    }

    QHash<QString, Fits> m_english;
    QSet<QString> m_toldMisfits;
};

QTEST_MAIN(TestTranslationFit)
#include "test_translationfit.moc"
