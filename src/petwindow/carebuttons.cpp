// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/carebuttons.h"
#include "petwindow/frmmain.h"
#include "petwindow/toygames.h"

#include "record/counter.h"
#include "record/petrecord.h"
#include "toolkit/program.h"

void FrmMain::cmdFeed_Click()
{
    careClick(CareButtons::of(Need::Feed));
}

void FrmMain::cmdClean_Click()
{
    careClick(CareButtons::of(Need::Clean));
}

void FrmMain::cmdSick_Click()
{
    careClick(CareButtons::of(Need::Sick));
}

void FrmMain::cmdPlay_Click()
{
    careClick(CareButtons::of(Need::Play));
}

void FrmMain::careClick(const CareButton &button)
{
    if (need() != QLatin1StringView(button.sentence)) {
        if (!messageAndCarryOn(QString::fromLatin1(button.refusal)))
            return;
    } else if (!button.thanks) {
        OpenToyGame();
    } else {
        // Cleared before the message: a need timer that ticks while it waits finds nothing
        // pending.
        setNeed(QString());
        if (!messageAndCarryOn(QString::fromLatin1(button.thanks)))
            return;
        if (button.need == Need::Feed) {
            // The stored weight grows from what it was, so it survives restarts.
            PetRecord &record = program().record();
            const QString weightKey = QLatin1StringView(CareButtons::weightKey);
            record.saveCounter(weightKey, addSaturating(record.counter(weightKey), 1));
        }
    }
    yieldAndCarryOn();
}

void FrmMain::OpenToyGame()
{
    const QString window = ToyGames::windowFor(program().record().get(QStringLiteral("Toy")));
    if (window.isEmpty())
        return;
    // Hiding the pet window with nothing in its place would leave the player no window.
    if (!program().windows().isRegistered(window)) {
        qWarning("The game window %s is not part of this program", qPrintable(window));
        return;
    }
    hide();
    program().windows().show(window);
}
