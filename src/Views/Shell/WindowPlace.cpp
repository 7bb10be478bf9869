/*
 * Keeps a window's frame position and content size between runs. Opening restores the saved place,
 * fitted to a screen; the first exposure fits it once more with the real frame. From then on moves
 * and resizes pass through note(), which holds the newest place in m_noted, to remember(), which
 * writes it when the timer runs out or the window hides.
 */
#include "Views/Shell/WindowPlace.h"

#include "Support/Settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

QRect WindowPlace::fitted(QRect saved, QRect area, QSize minimum, QMargins frame)
{
    // Sizes are of the content and positions of the frame, so the margins are taken off here and
    // added again below.
    const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The minimum is applied last, so it wins over an area that is too small.
    const QSize size = saved.size().boundedTo(area.size() - margins).expandedTo(minimum);
    const auto within = [](int start, int length, int areaStart, int areaLength) {
        // A frameless 800 wide window saved at x 1800 in an area from 0 to 1920 moves to 1120. If
        // the length exceeds the area, the outer max keeps the start at the area's edge.
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {within(saved.x(), size.width() + margins.width(), area.x(), area.width()),
            within(saved.y(), size.height() + margins.height(), area.y(), area.height()), size.width(), size.height()};
}

void WindowPlace::start()
{
    if (!m_window)
        return;
    // Restored before the signals are connected, so that this move is not noted as the user's own.
    restore();
    m_rest.setSingleShot(true);
    m_rest.setInterval(400);
    connect(&m_rest, &QTimer::timeout, this, &WindowPlace::remember);
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(m_window, changed, this, &WindowPlace::note);
    // What the window noted last is kept at once when it closes, as the application may be quitting.
    connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            remember();
    });
    m_window->installEventFilter(this);
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Expose && !m_frameFitted && m_window->isExposed()) {
        // Set before fitting, as the resize may expose the window again.
        m_frameFitted = true;
        fitFrame();
    }
    return ViewState::eventFilter(watched, event);
}

void WindowPlace::fitFrame()
{
    QScreen* const screen = m_window->screen();
    if (!screen || m_window->windowStates() != Qt::WindowNoState)
        return;
    const QRect area = screen->availableGeometry();
    if (area.contains(m_window->frameGeometry()))
        return;
    const QRect place = fitted(QRect(m_window->framePosition(), m_window->size()), area, m_window->minimumSize(),
                               m_window->frameMargins());
    m_window->resize(place.size());
    m_window->setFramePosition(place.topLeft());
}

void WindowPlace::restore()
{
    const Settings& settings = services().settings;
    const std::optional<double> x = settings.number(key("x"));
    const std::optional<double> y = settings.number(key("y"));
    const std::optional<double> width = settings.number(key("width"));
    const std::optional<double> height = settings.number(key("height"));
    if (!x || !y || !width || !height)
        return;

    const QRect saved(qRound(*x), qRound(*y), qRound(*width), qRound(*height));
    // The screen that shows the middle of the saved place, or else the one where the window would open.
    QScreen* screen = QGuiApplication::screenAt(saved.center());
    if (!screen)
        screen = m_window->screen();
    if (!screen)
        return;

    const QRect place = fitted(saved, screen->availableGeometry(), m_window->minimumSize(), m_window->frameMargins());
    m_window->setScreen(screen);
    m_window->resize(place.size());
    m_window->setFramePosition(place.topLeft());
}

void WindowPlace::note()
{
    // A window that fills the screen keeps the size and place to which it returns.
    if (!m_window->isVisible() || m_window->windowStates() != Qt::WindowNoState)
        return;
    m_noted = QRect(m_window->framePosition(), m_window->size());
    m_rest.start();
}

void WindowPlace::remember()
{
    // When the window hides, this cancels the write still pending. An empty m_noted means that
    // nothing changed since the last write.
    m_rest.stop();
    if (!m_noted)
        return;
    Settings& settings = services().settings;
    settings.setNumber(key("x"), m_noted->x());
    settings.setNumber(key("y"), m_noted->y());
    settings.setNumber(key("width"), m_noted->width());
    settings.setNumber(key("height"), m_noted->height());
    m_noted.reset();
}
