// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/program.h"

#include "record/petrecord.h"
#include "widgetkit/accessibility.h"
#include "widgetkit/alerts.h"
#include "widgetkit/displaytext.h"

#include <QCoreApplication>
#include <QLocale>

Program::Program(PetRecord &record, Clock &clock, Alerts &alerts)
    : m_record(record)
    , m_choices(PlayerChoices::filePathBeside(record.filePath()))
    , m_clock(clock)
    , m_alerts(alerts)
    , m_windows(*this)
{
    // Before the first window: screen readers ask for a window's interfaces as it is built.
    Accessibility::install();
    // Once per run is enough: the game carries on with what it has in memory.
    m_record.setSaveFailureHandler([this](const QString &reason) {
        if (m_toldSaveFailure)
            return;
        m_toldSaveFailure = true;
        //: %1 says why the pet's file could not be written.
        message(QCoreApplication::translate(
                    "Program", "Your pet could not be saved: %1\n"
                               "Moxikin 2 carries on, but changes may be lost when it ends.")
                    .arg(displayPath(reason)));
    });
    // Told as the game starts, or at the save that finds the file grown so while the game
    // runs, so that the player knows where the rest of the file went. One arg() for all: a
    // "%2" in a path must stay as it is.
    const auto tellMovedAside = [this] {
        //: %1 is the pet's file, %2 its size in megabytes, %3 the copy the whole file was
        //: moved to.
        message(
            QCoreApplication::translate(
                "Program",
                "%1 held %2 MB, far more than a pet's record, and made every save slow.\nYour "
                "pet is kept as it was; the whole file is kept as %3.")
                .arg(displayPath(m_record.filePath()),
                     QLocale().toString(double(m_record.movedAsideSize()) / (1024 * 1024), 'f', 1),
                     displayPath(m_record.movedAsidePath())));
    };
    m_record.setMovedAsideHandler(tellMovedAside);
    if (!m_record.movedAsidePath().isEmpty())
        tellMovedAside();
}

Notices &Program::notices()
{
    return m_alerts;
}

void Program::message(const QString &text)
{
    m_waits.during([this, &text] { m_alerts.message(text); });
}

void Program::beep()
{
    m_alerts.beep();
}

void Program::yield()
{
    m_waits.yield();
}
