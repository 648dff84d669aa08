// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QSocketNotifier;
class QWindow;
class RecordClaim;

// One program per pet, and an orderly end on the desktop's signals. The first program on a
// settings file holds its claim and brings its front window forward when a later start asks
// (SIGUSR1); a later start asks, and ends. SIGTERM, SIGINT and SIGHUP become a request to
// end that the event loop answers like any other event, so no save is ever cut short.
class SingleProgram : public QObject
{
    Q_OBJECT
public:
    // The handlers go in before the claim is taken: whoever holds a claim is ready to be
    // asked, and a request never finds the default action, which would end the program.
    explicit SingleProgram(const QString &settingsPath, QObject *parent = nullptr);
    ~SingleProgram() override;

    // False when another running program serves the settings file, or may: a program that
    // is not certainly this game holds its claim. A program that can make no claim at all
    // (no folder takes the claim file) serves it unclaimed.
    bool serves() const;
    // Asks the program that serves the file to come forward; false when it cannot be reached
    // or is not certainly this game, which is then left alone.
    bool handOver() const;
    // Why a start that does not serve did not hand over either, for the player.
    QString refusal() const;
    // The window the player last worked in, or else any shown one, comes to the front.
    void bringFrontWindowForward();

signals:
    void endRequested();
    void forwardRequested();

private:
    void readSignals();

    QString m_settingsPath;
    std::unique_ptr<RecordClaim> m_claim;
    QSocketNotifier *m_notifier = nullptr;
    QPointer<QWindow> m_lastActive;
};
