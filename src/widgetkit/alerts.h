// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockwork/host.h"
#include "widgetkit/notices.h"

#include <QCoreApplication>

// The ways the game speaks to the player outside its windows: as a Host, a message box titled
// "Moxikin 2" with a single OK (returning when OK is pressed), the beep and a turn for pending
// events, none of them counted as a wait (Program counts them); beyond that, as Notices (all a
// window receives of them), notifications and the taskbar's attention. Tests put in a responder
// that records each text and answers at once.
class Alerts : public Host, public Notices
{
public:
    void yield() override { QCoreApplication::processEvents(); }
};
