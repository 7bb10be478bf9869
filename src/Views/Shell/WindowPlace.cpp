#include "Views/Shell/WindowPlace.h"

#include "Support/Settings.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

QRect WindowPlace::fitted(QRect saved, QRect area, QSize minimum)
{
    const QSize size = saved.size().boundedTo(area.size()).expandedTo(minimum);
    const auto within = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {within(saved.x(), size.width(), area.x(), area.width()),
            within(saved.y(), size.height(), area.y(), area.height()), size.width(), size.height()};
}

void WindowPlace::start()
{
    if (!m_window)
        return;
    restore();
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(m_window, changed, this, &WindowPlace::remember);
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

    const QRect place = fitted(saved, screen->availableGeometry(), m_window->minimumSize());
    m_window->setScreen(screen);
    m_window->resize(place.size());
    m_window->setFramePosition(place.topLeft());
}

void WindowPlace::remember()
{
    // A window that fills the screen keeps the size and place to which it returns.
    if (!m_window->isVisible() || m_window->windowStates() != Qt::WindowNoState)
        return;
    Settings& settings = services().settings;
    const QPoint place = m_window->framePosition();
    settings.setNumber(key("x"), place.x());
    settings.setNumber(key("y"), place.y());
    settings.setNumber(key("width"), m_window->width());
    settings.setNumber(key("height"), m_window->height());
}
