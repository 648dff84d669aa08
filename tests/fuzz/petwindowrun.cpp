// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindowrun.h"

#include "testprogram.h"

#include "clockwork/timer.h"
#include "pet/needschedule.h"
#include "widgetkit/form.h"
#include "widgetkit/windownames.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The care button of each need, in the order of Need.
constexpr std::array careButtons{"cmdFeed", "cmdClean", "cmdPlay", "cmdSick"};

// One folder in memory for the whole run: every save is flushed to disk.
const QTemporaryDir &folder()
{
    static const QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                       ? QStringLiteral("/dev/shm/moxikin-petwindow-fuzz-XXXXXX")
                                       : QDir::tempPath() +
                                             QStringLiteral("/moxikin-petwindow-fuzz-XXXXXX"));
    return dir;
}

void writeSettings(const QString &path, const QByteArray &settings)
{
    // What an earlier input left (a moved-aside copy, the player's choices) goes first.
    for (const QString &name : QDir(folder().path()).entryList(QDir::Files))
        QFile::remove(folder().filePath(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        qFatal("cannot write the settings file");
}

// What the event loop runs between events, less the painting of every step of the walk.
void settle()
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Windows are shown but paint only when asked: painting a whole window at every show and
// every step would take most of the time, and what shows the record is painted on purpose.
class PaintOnlyWhenAsked : public QObject
{
public:
    PaintOnlyWhenAsked() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintOnlyWhenAsked() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
    }
};

// Paints a control as the window would, within `area`, into a canvas that the next
// input uses again: a new image for each would cost more than the painting.
void paint(QWidget *control, const QRect &area)
{
    static QImage canvas;
    if (canvas.width() < area.width() || canvas.height() < area.height())
        canvas = QImage(area.size().expandedTo(canvas.size()), QImage::Format_ARGB32_Premultiplied);
    control->render(&canvas, QPoint(), QRegion(area), QWidget::RenderFlags());
}

// The first posting of each request in the schedule.
const NeedSchedule::Posting &firstPosting(Need need)
{
    return *std::find_if(
        NeedSchedule::postings.cbegin(), NeedSchedule::postings.cend(),
        [need](const NeedSchedule::Posting &posting) { return posting.need == need; });
}

} // namespace

void showRecordInPetWindow(const QByteArray &settings)
{
    // Once: glibc keeps every value the environment ever had.
    static const bool configured = qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    Q_UNUSED(configured);
    const QString path = folder().filePath(QStringLiteral("moxikin2.ini"));
    writeSettings(path, settings);

    const PaintOnlyWhenAsked paintOnlyWhenAsked;
    {
        TestProgram t(path, TestProgram::Windows::Game);
        WindowRegistry &windows = t.windows();
        const QPointer<Form> petWindow = windows.show(WindowNames::frmMain);
        if (!petWindow)
            qFatal("the pet window did not load");
        // The pen's title names the pet.
        auto *pen = petWindow->findChild<QWidget *>(QStringLiteral("fraPlayPen"));
        paint(pen, QRect(0, 0, pen->width(), 2 * pen->fontMetrics().height()));
        // The walk reads nothing of the record.
        t.pet().findChild<Timer *>(QStringLiteral("timMover"))->setEnabled(false);
        const QPointer<QLabel> lblNeed = petWindow->findChild<QLabel *>(QStringLiteral("lblNeed"));

        for (const Need need : {Need::Feed, Need::Clean, Need::Play, Need::Sick}) {
            t.pet().counters().schedule = int16_t(firstPosting(need).count - 1);
            t.clock().advance(NeedSchedule::tickInterval);
            settle();
            if (!lblNeed)
                break; // the pet died
            paint(lblNeed, lblNeed->rect());
            petWindow->findChild<QAbstractButton *>(QLatin1StringView(careButtons[int(need)]))
                ->click();
            settle();
            // A game opened for play closes as its DONE would.
            for (const QString &name : windows.loadedNames()) {
                if (name != WindowNames::frmMain)
                    windows.unload(name);
            }
            settle();
            // The clean timer counts the dirty pen, which makes the pet sick, and sickness
            // costs the most; the feed and play timers only add less of the same.
            if (need == Need::Clean || need == Need::Sick) {
                t.clock().advance(NeedSchedule::penaltyOf(need).interval);
                settle();
            }
        }
    }
    settle();
}
