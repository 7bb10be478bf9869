#include "Design/Tokens/Motion.h"

#include <numbers>

namespace {

/// A spring has come to rest, to the eye, after this many of its periods.
constexpr double periodsToRest = 1.25;

/// Where a spring that is let go at 0 stands on its way to 1.
template <int dampingPercent>
double springPosition(double progress)
{
    if (progress >= 1)
        return 1;
    constexpr double damping = dampingPercent / 100.0;
    const double phase = 2 * std::numbers::pi * periodsToRest * progress;
    const double swing = std::sqrt(1 - damping * damping);
    const double offset = swing > 0 ? std::cos(swing * phase) + damping / swing * std::sin(swing * phase) : 1 + phase;
    return 1 - std::exp(-damping * phase) * offset;
}

template <int dampingPercent>
Timing* spring(double responseSeconds, QObject* parent)
{
    QEasingCurve easing;
    easing.setCustomType(springPosition<dampingPercent>);
    return new Timing(qRound(responseSeconds * periodsToRest * 1000), easing, parent);
}

} // namespace

Timing::Timing(int duration, const QEasingCurve& easing, QObject* parent)
    : QObject(parent)
    , m_duration(duration)
    , m_easing(easing)
{
}

Motion::Motion(QObject* parent)
    : QObject(parent)
    , m_snap(spring<85>(0.26, this))
    , m_flow(spring<100>(0.34, this))
    , m_arrive(spring<78>(0.42, this))
    , m_workspace(new Timing(180, QEasingCurve::InOutQuad, this))
    , m_reorder(spring<82>(0.3, this))
{
}
