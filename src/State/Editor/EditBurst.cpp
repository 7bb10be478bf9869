/*
 * Measures the pause from the previous edit, not from the start of the run, so a long drag stays
 * one run.
 */
#include "State/Editor/EditBurst.h"

namespace {

constexpr std::chrono::milliseconds longestPause(800);

} // namespace

bool EditBurst::noteEdit()
{
    const Time now = m_clock();
    const std::optional<Time> previous = std::exchange(m_lastEdit, now);
    return !previous || now - *previous > longestPause;
}
