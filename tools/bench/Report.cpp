#include "Report.h"

#include "Load.h"
#include "Timing.h"

#include <cmath>
#include <iostream>

namespace {

/// Wide enough for the longest name, so that the figures stand in one column.
constexpr int workWidth = 80;

/// Two decimals, or as many more as it takes for the figure as printed to stand on the same side of its limit as the
/// figure itself: a row never reads "1.30 at most 1.3 MISSED".
int decimalsFor(double value, double limit)
{
    constexpr int fewest = 2;
    constexpr int most = 6;
    const bool holds = value <= limit;
    for (int decimals = fewest; decimals < most; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(value * scale) / scale;
        if ((shown <= limit) == holds)
            return decimals;
    }
    return most;
}

} // namespace

void Report::add(const QString& work, double value, double limit, const QString& unit, const QString& remark)
{
    const bool holds = value <= limit;
    m_allTargetsHold = m_allTargetsHold && holds;
    // The load beside each figure, as a busy spell of the machine may slow one row and not the next.
    const QString load = QString("load %1").arg(load::lastMinute(), 0, 'f', 1);
    const QString line = QString("%1 %2 %3 at most %4 %5 %6")
                             .arg(work, -workWidth)
                             .arg(value, 8, 'f', decimalsFor(value, limit))
                             .arg(unit, -7)
                             .arg(limit, -5)
                             .arg(holds ? "ok" : "MISSED", -7)
                             .arg(remark.isEmpty() ? load : remark + ", " + load);
    std::cout << line.trimmed().toStdString() << std::endl;
}

void Report::addInFloors(const QString& work, double time, double floor, double limit)
{
    add(work, time / floor, limit, "floors", QString("%1 ms, floor %2 ms").arg(time, 0, 'f', 1).arg(floor, 0, 'f', 1));
}

void Report::addInPeers(const QString& work, double time, double peer, double limit)
{
    add(work, time / peer, limit, "peers", QString("%1 ms, peer %2 ms").arg(time, 0, 'f', 1).arg(peer, 0, 'f', 1));
}

void Report::skip(const QString& work, const QString& reason)
{
    m_allMeasured = false;
    std::cout << QString("%1 NOT MEASURED: %2").arg(work, -workWidth).arg(reason).toStdString() << std::endl;
}

void Report::note(const QString& what, double value, const QString& unit)
{
    std::cout << QString("    %1 %2 %3").arg(what, -(workWidth - 4)).arg(value, 8, 'f', 1).arg(unit).toStdString()
              << std::endl;
}

void Report::addStall(const StallWatch& watch)
{
    add("longest stall of the main thread meanwhile", watch.longest(), 100, "ms",
        QString("at most %1 ms of processor time").arg(qRound(watch.longestBusy())));
}
