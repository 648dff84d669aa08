// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "standin.h"

#include "petwindow/petwindows.h"
#include "startup/startprogram.h"

#include <QCoreApplication>
#include <QEvent>

// Builds a whole game from a record, a program and a pet that share one clock and one alert
// recorder, and tears it down or restarts it on the same settings file. Events run only when
// settle() or an event loop sends them.
TestProgram::TestProgram(const QStringList &record, Windows windows)
    : m_dir(std::in_place)
    , m_windows(windows)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    m_settingsFile = PetRecord::defaultFilePath(QStringLiteral("moxikin2"));
    build();
    for (const QString &line : record) {
        // Only the first equals sign splits: "a=b=c" saves "b=c" under "a".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        m_record->save(line.left(equals), line.mid(equals + 1));
    }
}

TestProgram::TestProgram(const QString &settingsFile, Windows windows)
    : m_settingsFile(settingsFile)
    , m_windows(windows)
{
    build();
}

TestProgram::~TestProgram()
{
    m_program.reset();
    m_pet.reset();
    settle();
}

void TestProgram::build()
{
    m_record = std::make_unique<PetRecord>(m_settingsFile);
    m_program = std::make_unique<Program>(*m_record, m_clock, m_alerts);
    m_pet = std::make_unique<Pet>(*m_record, m_clock, *m_program);
    if (m_windows == Windows::Game)
        wireWindows(*m_program, *m_pet);
    else
        registerPetWindows(m_program->windows(), *m_pet);
    // Cleared for each new program, since the old one may have set it while closing.
    m_ended = false;
    QObject::connect(&m_program->windows(), &WindowRegistry::lastWindowUnloaded,
                     [this] { m_ended = true; });
}

void TestProgram::addStandIn(const QString &name)
{
    m_program->windows().registerForm(name, [](Program &p) { return new StandIn(p.windows()); });
}

void TestProgram::settle()
{
    // A queued step may queue the next (the pet's death closes the windows, and closing the
    // last window queues the end); events posted while these are sent wait for the next round.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        // Type 0 leaves deferred deletions pending outside their event loop, so they are requested
        // by type, after the queued calls.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestProgram::restart()
{
    m_program.reset();
    m_pet.reset();
    settle();
    // The old record goes before build() opens the same file again, but after settle(), so late
    // events still find it.
    m_record.reset();
    build();
}
