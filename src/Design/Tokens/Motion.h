/*
 * Offers QML a fixed set of timings, each pairing a duration with an easing curve.
 */
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How long a change takes and how it speeds up and slows down.
class Timing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Take one from Motion")
    Q_PROPERTY(int duration MEMBER m_duration CONSTANT)
    Q_PROPERTY(QEasingCurve easing MEMBER m_easing CONSTANT)

public:
    Timing(int duration, const QEasingCurve& easing, QObject* parent);

private:
    // In milliseconds; for a spring, 1.25 times its response: 0.26 seconds give 325.
    int m_duration;
    // A spring damped below 100 percent runs slightly past its goal before it settles.
    QEasingCurve m_easing;
};

/// The animations, for `Animate` and `AnimateColor`.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Timing* snap MEMBER m_snap CONSTANT)
    Q_PROPERTY(Timing* flow MEMBER m_flow CONSTANT)
    Q_PROPERTY(Timing* arrive MEMBER m_arrive CONSTANT)
    Q_PROPERTY(Timing* workspace MEMBER m_workspace CONSTANT)
    Q_PROPERTY(Timing* reorder MEMBER m_reorder CONSTANT)

public:
    // Creates the timings as its own children, so they live as long as it does.
    explicit Motion(QObject* parent = nullptr);

private:
    Timing* m_snap;
    Timing* m_flow;
    Timing* m_arrive;
    Timing* m_workspace;
    Timing* m_reorder;
};
