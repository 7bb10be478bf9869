#include "Timing.h"

QCoro::Task<double> timeOf(std::function<QCoro::Task<>()> work)
{
    QElapsedTimer clock;
    clock.start();
    co_await work();
    co_return clock.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

QCoro::Task<double> medianTimeOf(std::function<QCoro::Task<>()> work)
{
    constexpr int runs = 9;
    co_await work();
    QList<double> times;
    for (int i = 0; i < runs; ++i)
        times.append(co_await timeOf(work));
    co_return median(times);
}

StallWatch::StallWatch()
{
    m_pulse.setTimerType(Qt::PreciseTimer);
    m_pulse.callOnTimeout([this] { m_longest = std::max(m_longest, double(m_sinceLastBeat.restart())); });
    m_pulse.start(2);
    m_sinceLastBeat.start();
}
