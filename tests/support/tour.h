// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recordingalerts.h"
#include "testprogram.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// A walk through all that a life of the game shows the player: every window in each of its
// states, and every message box, notification and announcement on the way. Each scene plays
// a fresh game of its own, on the player's road where it is short, and is built in whatever
// language is installed when it is visited.
namespace Tour {

// What the scenes' records hold besides texts of the game.
inline const QString petName = QStringLiteral("Rex");
inline const QString town = QStringLiteral("Perth");
// What the player types as the answer in the blocks game.
inline const QString blocksAnswer = QStringLiteral("AECFDB");

QStringList scenes();

// One scene played; what it shows stays up as long as the visit.
class Visit
{
public:
    explicit Visit(const QString &scene);
    ~Visit();
    Visit(const Visit &) = delete;
    Visit &operator=(const Visit &) = delete;

    // Empty when the scene reached its state; otherwise what went amiss on the way.
    QString fault() const { return m_fault; }

    TestProgram &game() { return *m_game; }
    // On the screen as the scene ends: the game's windows and a menu that stands open.
    QList<QWidget *> windows() const;
    // Every message box of the scene, in order.
    QStringList messages() const { return m_game->alerts().messages; }
    QList<RecordingAlerts::Notification> notifications() const
    {
        return m_game->alerts().notifications;
    }
    // What each loaded window last told screen readers, seen or not.
    QStringList announcements() const;

private:
    std::unique_ptr<TestProgram> m_game;
    QString m_fault;
};

// Shows text in the game's own message box as the desktop does, runs look while it stands,
// and answers it.
void lookAtMessageBox(const QString &text, const std::function<void(QMessageBox &)> &look);

} // namespace Tour
