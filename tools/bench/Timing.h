#pragma once

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

using Work = std::function<QCoro::Task<>()>;
/// A work that times itself, in milliseconds, so that it can leave out what it does to get ready.
using Measured = std::function<QCoro::Task<double>()>;

/// The value that `percent` of the values, which is less than 100, do not exceed.
double percentile(QList<double> values, int percent);

/// How long `work` takes, in milliseconds.
QCoro::Task<double> timeOf(Work work);
Measured timed(Work work);

/// How many runs a median is taken of, after one that is not counted. With 9, the floors of two pages that draw the
/// same picture came out up to 8 % apart in one run on a busy machine, more than some targets leave.
constexpr int countedRuns = 15;

/// The median time of each work. They take turns, so that a busy spell of the machine slows them all alike.
QCoro::Task<QList<double>> medianTimesOf(QList<Measured> works);

/// The median of the counted runs, which follow the first.
double medianOfRuns(const QList<double>& runs);

/// The mean of the counted runs, without the tenth that took longest and the tenth that took least. For times that
/// fall in groups a frame or two apart: their median leaps from one group to the next as the share of each changes,
/// where this moves with it.
double trimmedMeanOfRuns(const QList<double>& runs);

/// Notes the longest time for which the thread that made it did not get back to its event loop.
class StallWatch {
public:
    StallWatch();

    /// In milliseconds.
    double longest() const { return m_longest; }
    /// The most processor time between two returns: what a stall would be on a machine with nothing else to do.
    double longestBusy() const { return m_longestBusy; }

private:
    void beat();

    QTimer m_pulse;
    QElapsedTimer m_sinceLastBeat;
    double m_busyAtLastBeat;
    double m_longest = 0;
    double m_longestBusy = 0;
};
