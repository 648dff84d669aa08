// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "manualclock.h"
#include "recordingalerts.h"

#include "pet/pet.h"
#include "petwindow/petwindows.h"
#include "record/petrecord.h"
#include "widgetkit/form.h"
#include "widgetkit/program.h"

#include <QTemporaryDir>

#include <memory>

// A plain window in the place of a side or game window. Like those, it shows the pet
// window again when it closes.
class StandIn : public Form
{
public:
    explicit StandIn(Program &program)
        : Form(program)
    {
        applyDesign(
            {.caption = QStringLiteral("stand-in"), .clientWidth = 1500, .clientHeight = 1500});
    }
    void Form_Unload() override { program().windows().show(QStringLiteral("frmMain")); }
};

// A program that knows the pet window and only the stand-ins a test adds.
struct BareProgram {
    explicit BareProgram(const QStringList &lines)
        : record(dir.filePath(QStringLiteral("pet.ini")))
        , program(record, clock, alerts)
        , pet(record, clock, program)
    {
        registerPetWindows(program.windows(), pet);
        for (const QString &line : lines) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            record.save(line.left(equals), line.mid(equals + 1));
        }
    }
    void addStandIn(const QString &name)
    {
        program.windows().registerForm(name, [](Program &p) { return new StandIn(p); });
    }

    QTemporaryDir dir;
    ManualClock clock;
    RecordingAlerts alerts;
    PetRecord record;
    Program program;
    Pet pet;
};

// The record the wizard leaves for a pet, with the four request sentences.
inline QStringList adoptedPet(const QStringList &more = {})
{
    return QStringList{QStringLiteral("Name=Rex"),
                       QStringLiteral("Country=Perth"),
                       QStringLiteral("Animal=Lob"),
                       QStringLiteral("Toy=Dice"),
                       QStringLiteral("intCounter2=1"),
                       QStringLiteral("intCounter3=1"),
                       QStringLiteral("intCounter4=1"),
                       QStringLiteral("Feed=I'm very hungry!!!"),
                       QStringLiteral("Clean=My play pen has become dirty!!!"),
                       QStringLiteral("Play=Please play with me!"),
                       QStringLiteral("Sick=I'm unwell, please care for me!")} +
           more;
}
