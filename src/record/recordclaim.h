// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

// One running program per settings file. The first program to start on a file holds a lock
// on a file beside it (or, where that folder takes no new file, in the user's runtime
// folder); the kernel lets the lock go however the program ends, a crash or a kill
// included, so a claim never outlives its program. A copy of the game under another name
// has a settings file, and a claim, of its own.
class RecordClaim
{
public:
    enum class State {
        Held,       // this program serves the settings file
        Taken,      // another running program does
        Unavailable // no claim can be made here: the program runs unclaimed
    };

    explicit RecordClaim(const QString &settingsPath);
    // Lets go and removes the claim file.
    ~RecordClaim();
    RecordClaim(const RecordClaim &) = delete;
    RecordClaim &operator=(const RecordClaim &) = delete;

    State state() const { return m_state; }
    // The process that holds the claim when it is taken; 0 when that cannot be told (it
    // runs in another process namespace).
    pid_t holder() const { return m_holder; }
    // Where the claim is held, or was found taken.
    QString path() const { return m_path; }

    // The process holding a claim file, 0 when that cannot be told; nothing when none does.
    // Never for a claim this process holds: closing the probe would let that claim go.
    static std::optional<pid_t> holderOf(const QString &path);

    static QString besidePath(const QString &settingsPath);
    // Empty where the session has no runtime folder.
    static QString runtimePath(const QString &settingsPath);

private:
    State claim(const QString &path);

    State m_state = State::Unavailable;
    int m_fd = -1;
    pid_t m_holder = 0;
    QString m_path;
};
