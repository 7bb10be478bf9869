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

InterceptingCarrier::HeldReply InterceptingCarrier::hold(const QString& route)
{
    return m_holds[route].emplaceBack();
}

QCoro::Task<Response> InterceptingCarrier::send(Request request)
{
    const QString route = request.method + u' ' + request.path;
    m_requests[route].append(request);
    const auto held = m_holds[route].isEmpty() ? std::nullopt : std::optional(m_holds[route].takeFirst());
    const std::shared_ptr<int> unanswered = m_unanswered;
    ++*unanswered;

    if (const auto lag = m_lags.value(route, m_lags.value({})); lag.count() > 0)
        co_await delay(lag);
    Response response = Response::text(m_failures.value(route), 500);
    if (m_failures.contains(route))
        co_await delay({});
    else
        response = co_await m_next.send(std::move(request));

    if (held) {
        held->arrived.resolve();
        co_await held->released.wait();
    }
    --*unanswered;
    co_return response;
}
