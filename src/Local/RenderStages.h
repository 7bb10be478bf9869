#pragma once

#include <QElapsedTimer>
#include <QString>

#include <optional>

/// How long each stage of one page's pictures took, in milliseconds. It costs a few readings of the clock, so it is
/// always kept; the bench prints it beside the engine's least work for the same picture.
struct RenderStages {
    /// The core script: plan, name and HTML, with the pictures inlined.
    double script = 0;
    /// Capturing the screen of a built-in page.
    double screen = 0;
    /// Waiting for a web view, and for threads to take the work over.
    double queue = 0;
    /// Loading the page until its fonts and pictures are ready.
    double load = 0;
    /// Replacing filters and 3D transforms by pictures.
    double flatten = 0;
    /// Until the view shows the wanted area.
    double frame = 0;
    /// Reading the view.
    double capture = 0;
    double png = 0;
    double thumbnail = 0;
    /// Into the render cache.
    double write = 0;
    /// How many web views drew the page, each a band of it.
    int bands = 1;

    /// As the value of an HTTP `Server-Timing` header, which carries it with the reply to the render.
    QString serverTiming() const;
    /// Nothing when the header holds no stage.
    static std::optional<RenderStages> fromServerTiming(const QString& header);
};

/// Cuts a stretch of time into stages.
class StageClock {
public:
    StageClock() { m_clock.start(); }

    /// Milliseconds since the last lap, or since the clock was made.
    double lap()
    {
        const qint64 nanoseconds = m_clock.nsecsElapsed();
        m_clock.start();
        return nanoseconds / 1e6;
    }

private:
    QElapsedTimer m_clock;
};
