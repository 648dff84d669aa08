// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testprogram.h"

#include "petwindow/petwindow.h"
#include "widgetkit/form.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

// The road to a game as the player takes it: the pet window asks to play, and its play
// button opens the game of the pet's toy.
inline QStringList petWithToy(const QString &toy, const QString &turn = QStringLiteral("1"))
{
    return {QStringLiteral("Name=Rex"), QStringLiteral("Animal=Worm"), QStringLiteral("Toy=") + toy,
            QStringLiteral("intCounter5=") + turn};
}

inline PetWindow *petWindow(TestProgram &t)
{
    return t.windows().find<PetWindow>(QStringLiteral("frmMain"));
}

inline Form *openGame(TestProgram &t, const QString &window)
{
    t.windows().show(QStringLiteral("frmMain"));
    t.pet().setNeed(playText);
    petWindow(t)->cmdPlay_Click();
    return t.windows().find(window);
}

inline void click(QWidget *form, const QString &control)
{
    QWidget *widget = form->findChild<QWidget *>(control);
    if (!widget)
        qFatal("no control %s", qPrintable(control));
    QTest::mouseClick(widget, Qt::LeftButton);
}

inline QPushButton *button(QWidget *form, const QString &name)
{
    return form->findChild<QPushButton *>(name);
}

inline void triggerInstructions(QWidget *form)
{
    form->findChild<QAction *>(QStringLiteral("mnuInt"))->trigger();
}
