#pragma once

#include "Local/Carrier.h"
#include "Support/Completion.h"

#include <functional>

/// Stands between a client and the real backend, to record its requests and to fail or hold back chosen ones.
/// A route is named as "POST /api/styles".
class InterceptingCarrier : public Carrier {
public:
    /// One reply that the backend has given but the client does not get yet.
    struct HeldReply {
        Completion<> arrived;
        Completion<> released;

        bool isWaiting() const { return arrived.isSettled(); }
        void release() const { released.resolve(); }
    };

    explicit InterceptingCarrier(Carrier& next);

    /// Answers the route with a 500 and this text, without reaching the backend, until `mend`.
    void fail(const QString& route, const QString& message = "Broken");
    void mend(const QString& route);

    /// Answers the route, or every route when none is named, only after `lag`, as a slow library would.
    void slow(std::chrono::milliseconds lag, const QString& route = {});

    /// Holds back the reply to the route's next request, or to the next that `which` picks.
    HeldReply hold(const QString& route, std::function<bool(const Request&)> which = {});

    QList<Request> requests(const QString& route) const { return m_requests.value(route); }
    bool isIdle() const { return *m_unanswered == 0; }
    /// Requests sent and not answered yet, held ones included.
    int unanswered() const { return *m_unanswered; }

    QCoro::Task<> open() override { return m_next.open(); }
    QCoro::Task<Response> send(Request request) override;

private:
    Carrier& m_next;
    QMap<QString, QList<Request>> m_requests;
    QMap<QString, QString> m_failures;
    QMap<QString, std::chrono::milliseconds> m_lags;
    struct Hold {
        HeldReply reply;
        std::function<bool(const Request&)> which;
    };
    QMap<QString, QList<Hold>> m_holds;
    std::shared_ptr<int> m_unanswered = std::make_shared<int>(0);
};
