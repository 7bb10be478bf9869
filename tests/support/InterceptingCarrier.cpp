/*
 * Passes requests on to another carrier while recording them, and can delay, refuse or hold the
 * reply. Rules are kept by route, which is method and path without the query, as in "POST
 * /api/pages".
 */
#include "support/InterceptingCarrier.h"

#include "Support/Async.h"

InterceptingCarrier::InterceptingCarrier(Carrier& next)
    : m_next(next)
{
}

void InterceptingCarrier::fail(const QString& route, const QString& message)
{
    m_failures.insert(route, message);
}

void InterceptingCarrier::mend(const QString& route)
{
    m_failures.remove(route);
}

void InterceptingCarrier::slow(std::chrono::milliseconds lag, const QString& route)
{
    m_lags.insert(route, lag);
}

InterceptingCarrier::HeldReply InterceptingCarrier::hold(const QString& route,
                                                         std::function<bool(const Request&)> which)
{
    return m_holds[route].emplaceBack(Hold{{}, std::move(which)}).reply;
}

QCoro::Task<Response> InterceptingCarrier::send(Request request)
{
    const QString route = request.method + u' ' + request.path;
    m_requests[route].append(request);
    std::optional<HeldReply> held;
    QList<Hold>& holds = m_holds[route];
    // Holds are tried in the order they were made, and one without a condition fits any request.
    // Each catches a single request: its reply is copied out, then the hold is erased.
    if (const auto hold
        = std::ranges::find_if(holds, [&](const Hold& hold) { return !hold.which || hold.which(request); });
        hold != holds.end()) {
        held = hold->reply;
        holds.erase(hold);
    }
    // The copy keeps the counter alive for as long as this coroutine is suspended.
    const std::shared_ptr<int> unanswered = m_unanswered;
    ++*unanswered;

    // A lag for this route goes before the general one.
    if (const auto lag = m_lags.value(route, m_lags.value({})); lag.count() > 0)
        co_await delay(lag);
    Response response = Response::text(m_failures.value(route), 500);
    if (m_failures.contains(route))
        co_await delay({});
    else
        response = co_await m_next.send(std::move(request));

    // The next carrier has already answered by now, so a held request has taken effect and only
    // its reply is late.
    if (held) {
        held->arrived.resolve();
        co_await held->released.wait();
    }
    --*unanswered;
    co_return response;
}
