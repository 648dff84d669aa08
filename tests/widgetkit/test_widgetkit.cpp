// SPDX-License-Identifier: GPL-3.0-or-later
#include "manualclock.h"
#include "recordingalerts.h"

#include "clockwork/timer.h"
#include "record/petrecord.h"
#include "widgetkit/contentframe.h"
#include "widgetkit/fonts.h"
#include "widgetkit/form.h"
#include "widgetkit/program.h"

#include <QCloseEvent>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A window that logs its handlers and can unload itself from one of them.
class LoggingForm : public Form
{
public:
    LoggingForm(WindowRegistry &windows, Clock &clock, QStringList &log)
        : Form(windows)
        , m_log(log)
    {
        applyDesign(
            {.caption = QStringLiteral("Logging"), .clientWidth = 1500, .clientHeight = 1500});
        tick = new Timer(clock, QStringLiteral("tick"), 100, this);
    }
    void Form_Load() override { m_log << objectName() + QStringLiteral(" load"); }
    void Form_Unload() override
    {
        m_log << objectName() + QStringLiteral(" unload");
        windows().unload(this); // asked again from inside: no further effect
    }
    Timer *tick;

private:
    QStringList &m_log;
};

// The first window of a start: pictures only.
class PicturesForm : public Form
{
public:
    explicit PicturesForm(WindowRegistry &windows)
        : Form(windows, Content::PicturesOnly)
    {
        applyDesign({.caption = QStringLiteral("Pictures"),
                     .border = Border::None,
                     .clientWidth = 1500,
                     .clientHeight = 1500});
    }
};

} // namespace

class TestWidgetkit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ManualClock m_clock;
    RecordingAlerts m_alerts;
    std::unique_ptr<PetRecord> m_record;
    std::unique_ptr<Program> m_program;
    QStringList m_log;

    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init()
    {
        m_record = std::make_unique<PetRecord>(m_dir.filePath(QStringLiteral("t.ini")));
        m_program = std::make_unique<Program>(*m_record, m_clock, m_alerts);
        m_log.clear();
        for (const char *name : {"frmOne", "frmTwo"}) {
            m_program->windows().registerForm(QLatin1String(name), [this](Program &p) {
                return new LoggingForm(p.windows(), p.clock(), m_log);
            });
        }
    }
    void cleanup()
    {
        m_program.reset();
        settle();
    }

    // A window of pictures only is built before the bundled fonts are registered, so a start
    // shows it sooner; the first window with text finds them, the windows' font names mapped.
    // First of the suite: the fonts stay registered for the rest of the process.
    void fontsComeWithTheFirstWindowWithText()
    {
        const auto registered = [] {
            return QFontDatabase::families().contains(QStringLiteral("Comic Neue"));
        };
        QVERIFY(!registered());
        PicturesForm pictures(m_program->windows());
        QVERIFY(!registered());
        LoggingForm text(m_program->windows(), m_clock, m_log);
        QVERIFY(registered());
        QCOMPARE(QFontInfo(Fonts::design(QStringLiteral("Comic Sans MS"), 11.25)).family(),
                 QStringLiteral("Comic Neue"));
        QCOMPARE(QFontInfo(text.font()).family(), QStringLiteral("Liberation Sans"));
    }

    // The pen skips its border only where a repaint cannot reach it: whatever part of it is
    // painted, the pixels are a plain frame's.
    void contentFrameDrawsAsAFrame_data()
    {
        QTest::addColumn<QRegion>("painted");
        QTest::newRow("inside, as a step of the walk") << QRegion(20, 20, 41, 33);
        QTest::newRow("two places at once") << (QRegion(5, 5, 30, 20) + QRegion(60, 50, 30, 20));
        QTest::newRow("over the border") << QRegion(0, 10, 30, 30);
        QTest::newRow("one pixel in from the edge") << QRegion(2, 2, 10, 10);
        QTest::newRow("whole") << QRegion(0, 0, 100, 80);
    }
    void contentFrameDrawsAsAFrame()
    {
        QFETCH(QRegion, painted);
        QFrame plain;
        ContentFrame content;
        QList<QImage> images;
        for (QFrame *frame : std::initializer_list<QFrame *>{&plain, &content}) {
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            frame->setLineWidth(2);
            frame->setAutoFillBackground(true);
            frame->resize(100, 80);
            QImage image(frame->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::magenta);
            frame->render(&image, QPoint(), painted);
            images.append(image);
        }
        QCOMPARE(images.at(1), images.at(0));
    }

    // Load runs Form_Load once and leaves the window hidden; show loads when needed.
    void loadAndShow()
    {
        WindowRegistry &windows = m_program->windows();
        Form *one = windows.load(QStringLiteral("frmOne"));
        QVERIFY(one && !one->isVisible());
        QCOMPARE(windows.load(QStringLiteral("frmOne")), one);
        QCOMPARE(windows.show(QStringLiteral("frmOne")), one);
        QVERIFY(one->isVisible());
        windows.hide(QStringLiteral("frmOne"));
        QVERIFY(!one->isVisible());
        QCOMPARE(windows.find(QStringLiteral("frmOne")), one);
        QCOMPARE(m_log, QStringList{QStringLiteral("frmOne load")});
        QCOMPARE(windows.load(QStringLiteral("frmNobody")), nullptr);
    }

    // Unload runs Form_Unload, stops the window's timers at once and frees the window later.
    void unloadIsDeferred()
    {
        WindowRegistry &windows = m_program->windows();
        auto *one = static_cast<LoggingForm *>(windows.show(QStringLiteral("frmOne")));
        one->tick->setEnabled(true);
        QPointer<Form> guard(one);
        windows.unload(one);
        QVERIFY(guard);
        QVERIFY(!one->tick->isEnabled());
        QCOMPARE(windows.find(QStringLiteral("frmOne")), nullptr);
        settle();
        QVERIFY(!guard);
        QCOMPARE(m_log,
                 (QStringList{QStringLiteral("frmOne load"), QStringLiteral("frmOne unload")}));
        // The next load builds the window afresh.
        QVERIFY(windows.load(QStringLiteral("frmOne")) != nullptr);
    }

    // The close box unloads.
    void closeBoxUnloads()
    {
        Form *one = m_program->windows().show(QStringLiteral("frmOne"));
        one->close();
        QCOMPARE(m_program->windows().find(QStringLiteral("frmOne")), nullptr);
    }

    // The program ends when the last loaded window goes, not while a handler moves on to the next.
    void endOfProgram()
    {
        WindowRegistry &windows = m_program->windows();
        QSignalSpy ended(&windows, &WindowRegistry::lastWindowUnloaded);
        windows.show(QStringLiteral("frmOne"));
        windows.load(QStringLiteral("frmTwo")); // hidden, still loaded
        windows.unload(QStringLiteral("frmOne"));
        settle();
        QCOMPARE(ended.count(), 0);
        windows.unload(QStringLiteral("frmTwo"));
        windows.show(QStringLiteral("frmOne"));
        settle();
        QCOMPARE(ended.count(), 0);
        windows.unload(QStringLiteral("frmOne"));
        QCOMPARE(ended.count(), 0);
        settle();
        QCOMPARE(ended.count(), 1);
    }

    // A failed save is told to the player once per run, in a message box.
    void failedSaveToldOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("taken.ini"));
        QVERIFY(QDir().mkpath(path));
        PetRecord record(path);
        Program program(record, m_clock, m_alerts);
        m_alerts.messages.clear();
        record.save(QStringLiteral("Name"), QStringLiteral("Rex"));
        record.save(QStringLiteral("Toy"), QStringLiteral("Dice"));
        QCOMPARE(m_alerts.messages.size(), 1);
        QVERIFY(m_alerts.messages.first().contains(path));
    }

    // A picture drawn at half size beside its file stands in for the full one on a screen of
    // scale 1: it must be exactly what reducing the full one gives, or a picture redrawn
    // without its copy would show its old self there.
    void reducedPicturesMatchTheirOriginals()
    {
        int reduced = 0;
        QDirIterator pictures(QStringLiteral(":/pictures"), {QStringLiteral("*@1x.png")},
                              QDir::Files, QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            const QString copy = pictures.next();
            QString original = copy;
            original.remove(original.size() - 7, 3);
            // As the program reduces it: a pixmap's pixels, smoothly.
            const QPixmap full(original);
            QVERIFY2(!full.isNull(), qPrintable(original));
            const QImage expected =
                full.scaled(full.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .toImage()
                    .convertToFormat(QImage::Format_ARGB32);
            const QImage actual = QPixmap(copy).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(actual == expected, qPrintable(copy));
            ++reduced;
        }
        QVERIFY(reduced > 0);
    }
};

QTEST_MAIN(TestWidgetkit)
#include "test_widgetkit.moc"
