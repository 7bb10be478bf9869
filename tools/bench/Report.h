#pragma once

#include <QString>

class StallWatch;

/// Prints each figure beside its target as soon as it is known.
class Report {
public:
    /// A figure that must not exceed `limit`.
    void add(const QString& work, double value, double limit, const QString& unit, const QString& remark = {});

    /// A time in milliseconds, judged in floors so that the verdict holds on slow and on busy machines.
    void addInFloors(const QString& work, double time, double floor, double limit);

    /// A time in milliseconds, judged against the time of the do-it-yourself way.
    void addInPeers(const QString& work, double time, double peer, double limit);

    void addStall(const StallWatch& watch);

    /// A figure that has a target but could not be measured here, which fails the run as a missed target does.
    void skip(const QString& work, const QString& reason);

    /// A figure without a target, which explains the one above it.
    void note(const QString& what, double value, const QString& unit);

    /// Whether every figure was measured, and is within its target.
    bool passed() const { return m_allTargetsHold && m_allMeasured; }

private:
    bool m_allTargetsHold = true;
    bool m_allMeasured = true;
};
