#pragma once

#include "Local/Response.h"
#include "Support/Error.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

/// Loading an address from the network. Call it on a thread with an event loop.
namespace http {

/// What a request that ran out of time throws.
class TimedOut : public Error {
public:
    TimedOut()
        : Error("The request timed out.")
    {
    }
};

/// The server's reply, whatever its status. Throws when none arrives whole, `TimedOut` when a limit ended it.
QCoro::Task<Response> get(QNetworkAccessManager& network, const QUrl& address);

/// The same over a connection of its own, which gives up when nothing is heard for a minute, or once `limit` has
/// passed.
QCoro::Task<Response> get(QUrl address, std::optional<std::chrono::milliseconds> limit = std::nullopt);

} // namespace http
