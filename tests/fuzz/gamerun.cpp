// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamerun.h"

#include "testprogram.h"

#include "startup/startprogram.h"
#include "widgetkit/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

namespace {

constexpr int scheduleTicks = 1400;
constexpr int scheduleInterval = 3500;
constexpr int answerEvery = 97;

// Runs what the event loop would between ticks, but paints nothing: repainting the pen
// at every step of the walk would take most of a run. paintAll() paints once at the end.
void settle()
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void paintAll()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
}

} // namespace

QStringList gameWindowNames()
{
    return {
        QStringLiteral("frmCrap"),      QStringLiteral("frmSplash"),  QStringLiteral("frmNext"),
        QStringLiteral("frmNext2"),     QStringLiteral("frmNext3"),   QStringLiteral("frmMain"),
        QStringLiteral("frmPetstats"),  QStringLiteral("frmReset"),   QStringLiteral("frmAbout"),
        QStringLiteral("frmHelp"),      QStringLiteral("frmInt"),     QStringLiteral("frmDie"),
        QStringLiteral("frmEightball"), QStringLiteral("frmMarbels"), QStringLiteral("frmPlane"),
        QStringLiteral("frmBomb"),      QStringLiteral("frmBlocks")};
}

void runGameOnSettings(const QByteArray &settings)
{
    // A folder of its own for every run: the settings cache of this process must never
    // answer with the bytes of an earlier input.
    // Every save is flushed to disk; a folder in memory keeps a run to milliseconds.
    const QString memory = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(memory).isWritable()
                          ? memory + QStringLiteral("/moxikin-fuzz-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/moxikin-fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    const QString path = PetRecord::defaultFilePath(QStringLiteral("moxikin2"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        qFatal("cannot write the settings file");
    file.close();

    {
        TestProgram t(path, TestProgram::Windows::Game);
        WindowRegistry &windows = t.windows();
        // The blocks game stops the pet window's schedule when it loads, so the pet window
        // comes last and its schedule runs through the cycle below.
        QStringList names = gameWindowNames();
        names.move(names.indexOf(QStringLiteral("frmMain")), names.size() - 1);
        for (const QString &name : names) {
            if (windows.isRegistered(name))
                windows.load(name);
        }
        settle();
        startProgram(t.program(), t.pet());
        settle();
        // The care buttons also answer on an erased record or after the program ended.
        auto pressCareButtons = [&] {
            for (const char *button : {"cmdFeed", "cmdClean", "cmdSick", "cmdPlay"}) {
                QPointer<Form> petWindow = windows.find(QStringLiteral("frmMain"));
                if (!petWindow)
                    petWindow = windows.show(QStringLiteral("frmMain"));
                if (!petWindow)
                    return;
                if (auto *control = petWindow->findChild<QAbstractButton *>(QLatin1String(button)))
                    control->click();
                settle();
            }
        };
        for (int tick = 1; tick <= scheduleTicks; ++tick) {
            t.clock().advance(scheduleInterval);
            settle();
            // Now and then the player answers whatever stands, so that not every pet dies.
            if (tick % answerEvery == 0 && windows.find(QStringLiteral("frmMain")))
                pressCareButtons();
        }
        pressCareButtons();
        t.clock().advance(scheduleInterval);
        settle();
        paintAll();
    }
    settle();
}
