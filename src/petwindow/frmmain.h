// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/form.h"

class QGroupBox;
class QLabel;
class PictureButton;

// The pet window: the pet walking about its play pen, the pending request, the four care
// buttons and the menus to the side windows. It is loaded once per run and only hidden
// while a side or game window is in front, so its timers keep running behind them.
class FrmMain : public Form
{
    Q_OBJECT
public:
    explicit FrmMain(Program &program);

    void Form_Load() override;

    // The need label: the request that stands, or the empty text when none does.
    QString need() const;
    void setNeed(const QString &text);

    // The blocks game stops the schedule and the walk while it is open and starts them
    // again when it closes.
    void stopScheduleAndWalk();
    void resumeScheduleAndWalk();
};
