// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/program.h"

#include "record/petrecord.h"
#include "toolkit/alerts.h"
#include "toolkit/displaytext.h"

#include <QCoreApplication>

Program::Program(PetRecord &record, Clock &clock, Alerts &alerts)
    : m_record(record)
    , m_choices(PlayerChoices::filePathBeside(record.filePath()))
    , m_clock(clock)
    , m_alerts(alerts)
    , m_windows(*this)
{
    // Once per run is enough: the game carries on with what it has in memory.
    m_record.setSaveFailureHandler([this](const QString &reason) {
        if (m_toldSaveFailure)
            return;
        m_toldSaveFailure = true;
        message(QStringLiteral("Your pet could not be saved: %1\n"
                               "Moxikin 2 carries on, but changes may be lost when it ends.")
                    .arg(displayPath(reason)));
    });
    // Told as the game starts, or at the save that finds the file grown so while the game
    // runs, so that the player knows where the rest of the file went. One arg() for all: a
    // "%2" in a path must stay as it is.
    const auto tellMovedAside = [this] {
        message(QStringLiteral("%1 held %2 MB, far more than a pet's record, and made every save "
                               "slow.\nYour pet is kept as it was; the whole file is kept as %3.")
                    .arg(displayPath(m_record.filePath()),
                         QString::number(double(m_record.movedAsideSize()) / (1024 * 1024), 'f', 1),
                         displayPath(m_record.movedAsidePath())));
    };
    m_record.setMovedAsideHandler(tellMovedAside);
    if (!m_record.movedAsidePath().isEmpty())
        tellMovedAside();
}

void Program::message(const QString &text)
{
    ++m_waits;
    m_alerts.message(text);
    endWait();
}

void Program::beep()
{
    m_alerts.beep();
}

void Program::yield()
{
    ++m_waits;
    QCoreApplication::processEvents();
    endWait();
}

void Program::endWait()
{
    if (--m_waits == 0 && !m_unwoundSteps.isEmpty())
        postUnwoundSteps();
}

void Program::whenUnwound(std::function<void()> step)
{
    m_unwoundSteps.append(std::move(step));
    if (m_waits == 0)
        postUnwoundSteps();
}

void Program::postUnwoundSteps()
{
    // Queued, not called: the handler that ended the wait is still on the stack.
    QMetaObject::invokeMethod(
        &m_windows, [this] { runUnwoundSteps(); }, Qt::QueuedConnection);
}

void Program::runUnwoundSteps()
{
    // A wait that began after the post delivers this call from its nested loop; the steps
    // are posted again when that wait ends.
    if (m_waits > 0)
        return;
    const auto steps = std::exchange(m_unwoundSteps, {});
    for (const auto &step : steps)
        step();
}
