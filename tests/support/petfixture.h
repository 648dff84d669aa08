// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filecontents.h"
#include "manualclock.h"
#include "standinhost.h"

#include "pet/pet.h"
#include "record/petrecord.h"

#include <QStringList>
#include <QTemporaryDir>

// The pet's life on its own, as the pet library links it: a record in a settings folder of
// its own, a manual clock and a host that answers at once. A record can be given as
// "key=value" lines.
class PetFixture
{
public:
    explicit PetFixture(const QStringList &record = {});

    QString settingsFile() const { return m_record.filePath(); }
    PetRecord &record() { return m_record; }
    ManualClock &clock() { return m_clock; }
    StandInHost &host() { return m_host; }
    Pet &pet() { return m_pet; }

    // Runs queued calls, as the event loop would between events.
    static void settle();

private:
    QTemporaryDir m_dir;
    ManualClock m_clock;
    StandInHost m_host;
    PetRecord m_record;
    Pet m_pet;
};
