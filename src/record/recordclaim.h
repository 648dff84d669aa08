// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// One running program per settings file. The first program to start on a file holds a lock
// on a file beside it (or, where that folder takes no new file, in the user's runtime
// folder); the kernel lets the lock go however the program ends, a crash or a kill
// included, so a claim never outlives its program. A copy of the game under another name
// has a settings file, and a claim, of its own.
//
// The holder writes into the claim who it is: its process number, when that process
// started, and the settings file it serves. Only a holder that this confirms is taken for
// the game; any other program's lock on the claim is left alone.
class RecordClaim
{
public:
    enum class State {
        Held,        // this program serves the settings file
        Taken,       // another running program of this game does
        HeldByOther, // a program that is not certainly this game holds the claim
        Unavailable  // no claim can be made here: the program runs unclaimed
    };

    // Where the settings file is a link, the claim goes beside the file it names, whether
    // that exists yet or not; a link at the claim's own name is never followed.
    explicit RecordClaim(const QString &settingsPath);
    // Lets go and removes the claim file.
    ~RecordClaim();
    RecordClaim(const RecordClaim &) = delete;
    RecordClaim &operator=(const RecordClaim &) = delete;

    State state() const { return m_state; }
    // The process that holds the claim when it is taken or held by another program; 0 when
    // that cannot be told (it runs in another process namespace).
    pid_t holder() const { return m_holder; }
    // Where the claim is held, or was found taken.
    QString path() const { return m_path; }

    // Sends signal to the game that holds the claim, only while the claim confirms that the
    // process is that game on this settings file; false when it did not.
    bool signalHolder(int signal) const;

    static QString besidePath(const QString &settingsPath);
    // Empty where the session has no runtime folder.
    static QString runtimePath(const QString &settingsPath);

private:
    State claim(const QString &path);
    void letGo();

    QByteArray m_record; // the settings file, as the claim names it
    State m_state = State::Unavailable;
    int m_fd = -1;
    pid_t m_holder = 0;
    QString m_path;
};
