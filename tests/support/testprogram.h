// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filecontents.h"
#include "manualclock.h"
#include "recordingalerts.h"

#include "pet/pet.h"
#include "record/petrecord.h"
#include "widgetkit/program.h"

#include <QTemporaryDir>

#include <memory>

// A whole game around a manual clock, a recording responder and a settings folder of its
// own. A record can be given as "key=value" lines.
class TestProgram
{
public:
    explicit TestProgram(const QStringList &record = {});
    ~TestProgram();

    QString settingsFile() const { return m_record->filePath(); }
    PetRecord &record() { return *m_record; }
    ManualClock &clock() { return m_clock; }
    RecordingAlerts &alerts() { return m_alerts; }
    Program &program() { return *m_program; }
    Pet &pet() { return *m_pet; }
    WindowRegistry &windows() { return m_program->windows(); }

    // Runs deferred deletions and queued calls, as the event loop would between events.
    void settle();
    // Starts the program again on the same settings file: fresh windows and counters.
    void restart();
    bool ended() const { return m_ended; }

private:
    void build();

    QTemporaryDir m_dir;
    ManualClock m_clock;
    RecordingAlerts m_alerts;
    std::unique_ptr<PetRecord> m_record;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<Pet> m_pet;
    bool m_ended = false;
};
