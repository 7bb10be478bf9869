/*
 * Runs the application on a given backend and acts as its carrier itself, so that requests pass
 * through `send` and are counted by path before the base class handles them.
 */
#include "BenchWindow.h"

#include <QDeadlineTimer>

using namespace std::chrono_literals;

BenchWindow::BenchWindow(LocalBackend& backend)
    : LocalURLProtocol(backend)
    , m_application({.backend = backend,
                     .carrier = *this,
                     .settings = m_settings,
                     .dialogs = m_dialogs,
                     .toolPlaces = {},
                     .updates = {}})
{
}

QQuickWindow& BenchWindow::show()
{
    QQuickWindow* const window = m_application.openWindow();
    if (!window)
        throw Error("The window did not open.");
    return *window;
}

QCoro::Task<Response> BenchWindow::send(Request request)
{
    ++m_requestCounts[request.path];
    return LocalURLProtocol::send(std::move(request));
}

QCoro::Task<> until(std::function<bool()> condition)
{
    const QDeadlineTimer deadline(60s);
    while (!condition()) {
        if (deadline.hasExpired())
            throw Error("The bench waited a minute in vain.");
        // The pause hands control back to the event loop, so the application keeps working between
        // two looks at the condition.
        co_await delay(2ms);
    }
}
