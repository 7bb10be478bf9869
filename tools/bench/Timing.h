#pragma once

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

/// How long `work` takes, in milliseconds.
QCoro::Task<double> timeOf(std::function<QCoro::Task<>()> work);

double median(QList<double> values);

/// The median time of several runs of `work`, after one that is not counted.
QCoro::Task<double> medianTimeOf(std::function<QCoro::Task<>()> work);

/// Notes the longest time for which the thread that made it did not get back to its event loop.
class StallWatch {
public:
    StallWatch();

    /// In milliseconds.
    double longest() const { return m_longest; }

private:
    QTimer m_pulse;
    QElapsedTimer m_sinceLastBeat;
    double m_longest = 0;
};
