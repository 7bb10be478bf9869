/*
 * Runs works in turns and reduces their times to one figure, and watches a thread for stalls. A
 * work is timed from its call to its completion, and the first run is dropped before a median or
 * mean is taken. The watch rests on a short timer: a late beat means that the thread was held.
 */
#include "Timing.h"

#include "Support/ProcessorTime.h"

#include <algorithm>
#include <numeric>

double percentile(QList<double> values, int percent)
{
    std::ranges::sort(values);
    // With 15 values and 50 percent, 15 * 50 / 100 gives index 7, the middle one.
    return values.at(values.size() * percent / 100);
}

QCoro::Task<double> timeOf(Work work)
{
    QElapsedTimer clock;
    clock.start();
    co_await work();
    co_return clock.nsecsElapsed() / 1e6;
}

Measured timed(Work work)
{
    return [work] { return timeOf(work); };
}

QCoro::Task<QList<double>> medianTimesOf(QList<Measured> works)
{
    QList<QList<double>> times(works.size());
    // Sixteen rounds: the uncounted one and 15 more.
    for (int run = 0; run <= countedRuns; ++run) {
        for (qsizetype i = 0; i < works.size(); ++i)
            times[i].append(co_await works[i]());
    }

    QList<double> medians;
    for (const QList<double>& runs : times)
        medians.append(medianOfRuns(runs));
    co_return medians;
}

double medianOfRuns(const QList<double>& runs)
{
    return percentile(runs.sliced(1), 50);
}

double trimmedMeanOfRuns(const QList<double>& runs)
{
    QList<double> counted = runs.sliced(1);
    std::ranges::sort(counted);
    // Of 15 runs, one goes at each end and 13 stay.
    const qsizetype trimmed = counted.size() / 10;
    const QList<double> kept = counted.sliced(trimmed, counted.size() - 2 * trimmed);
    return std::accumulate(kept.begin(), kept.end(), 0.0) / double(kept.size());
}

StallWatch::StallWatch()
    : m_busyAtLastBeat(processorTimeOfThread())
{
    m_pulse.setTimerType(Qt::PreciseTimer);
    m_pulse.callOnTimeout([this] { beat(); });
    m_pulse.start(2);
    m_sinceLastBeat.start();
}

void StallWatch::beat()
{
    const double busy = processorTimeOfThread();
    m_longestBusy = std::max(m_longestBusy, busy - std::exchange(m_busyAtLastBeat, busy));
    m_longest = std::max(m_longest, double(m_sinceLastBeat.restart()));
}
