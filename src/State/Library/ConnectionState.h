#pragma once

#include <QString>

/// Whether the library is open.
struct ConnectionState {
    /// `waiting`: an earlier process that quits still has the library.
    enum class Phase { offline, connecting, online, waiting };

    Phase phase = Phase::connecting;
    /// Why it is offline.
    QString message;

    bool isOnline() const { return phase == Phase::online; }
    bool operator==(const ConnectionState&) const = default;
};
