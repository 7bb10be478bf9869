#pragma once

#include <chrono>
#include <functional>
#include <optional>

/// Groups edits that follow each other closely, so that one drag or one run of key presses is one undo step.
class EditBurst {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Clock = std::function<Time()>;

    void setClock(Clock clock) { m_clock = std::move(clock); }

    /// Notes an edit; true when it is the first after a pause, and so needs a checkpoint.
    bool noteEdit();

private:
    Clock m_clock = std::chrono::steady_clock::now;
    std::optional<Time> m_lastEdit;
};
