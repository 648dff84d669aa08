// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adoptedpet.h"
#include "filecontents.h"
#include "manualclock.h"
#include "recordingalerts.h"

#include "pet/pet.h"
#include "record/petrecord.h"
#include "widgetkit/program.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

// A whole game around a manual clock, a recording responder and a settings folder of its
// own. A record can be given as "key=value" lines.
class TestProgram
{
public:
    enum class Windows {
        Game,
        // The pet window alone, and the stand-ins a test adds.
        PetWindowOnly,
    };

    explicit TestProgram(const QStringList &record = {}, Windows windows = Windows::Game);
    // On a settings file already written; the environment is left as it is.
    TestProgram(const QString &settingsFile, Windows windows);
    ~TestProgram();

    QString settingsFile() const { return m_settingsFile; }
    PetRecord &record() { return *m_record; }
    ManualClock &clock() { return m_clock; }
    RecordingAlerts &alerts() { return m_alerts; }
    Program &program() { return *m_program; }
    Pet &pet() { return *m_pet; }
    WindowRegistry &windows() { return m_program->windows(); }

    // A plain window under `name`, in the place of a side or game window.
    void addStandIn(const QString &name);
    // Runs deferred deletions and queued calls, as the event loop would between events.
    void settle();
    // Starts the program again on the same settings file: fresh windows and counters.
    void restart();
    bool ended() const { return m_ended; }

private:
    void build();

    std::optional<QTemporaryDir> m_dir;
    QString m_settingsFile;
    Windows m_windows;
    ManualClock m_clock;
    RecordingAlerts m_alerts;
    std::unique_ptr<PetRecord> m_record;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<Pet> m_pet;
    bool m_ended = false;
};
