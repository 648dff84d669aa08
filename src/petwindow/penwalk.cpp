// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/frmmain.h"

#include "petwindow/penwalk.h"
#include "toolkit/program.h"

// The left is kept in twips of our own: pixels cannot give back lefts such as 1100 or 755.
void FrmMain::timMover_Timer()
{
    if (const auto step = PenWalk::next(m_petLeft)) {
        movePet(step->left, step->top);
        return;
    }
    program().yield();
}
