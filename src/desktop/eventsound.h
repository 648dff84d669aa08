// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

struct ca_context;

// The desktop's own sound for an incoming message, played by the sound server through
// libcanberra: the freedesktop sound theme's "message-new-instant", or its "bell" where the
// theme has none. The sound server's volume and mute for event sounds apply to it.
class EventSound : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Started,   // on its way; finished() tells how it ended
        Played,    // finished() only
        TurnedOff, // the desktop has event sounds turned off
        Failed,    // no sound server answered, or it could not play the sound
    };
    Q_ENUM(Outcome)

    explicit EventSound(QObject *parent = nullptr);
    ~EventSound() override;

    Outcome play();
    // Why the last play did not start or did not end well.
    QString errorString() const { return m_error; }

signals:
    // Once a started sound has ended: Played, TurnedOff or Failed.
    void finished(EventSound::Outcome outcome);

private:
    bool open();
    int playEvent(const char *eventId);

    ca_context *m_context = nullptr;
    QString m_error;
};
