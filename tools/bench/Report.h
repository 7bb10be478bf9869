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

    void addStall(const StallWatch& watch);

    bool allTargetsHold() const { return m_allTargetsHold; }

private:
    bool m_allTargetsHold = true;
};
