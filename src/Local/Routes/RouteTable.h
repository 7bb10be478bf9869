#pragma once

#include "Local/Request.h"
#include "Local/Response.h"

#include <QCoro/QCoroTask>

#include <variant>

struct Context;

/// One row of the API: which handler answers a method and a path.
struct Route {
    /// Runs to its end on a pool thread.
    using Handler = Response (*)(Context&, const Request&);
    /// Runs on a worker's event loop, which serves other requests while this one waits for a render or the network.
    using WaitingHandler = QCoro::Task<Response> (*)(Context&, Request);

    QStringView method;
    /// Ending in "/", it matches every path that begins so.
    QStringView path;
    std::variant<Handler, WaitingHandler> handler;
};

/// The first row that matches; a request that none takes gets the row that answers 404.
const Route& findRoute(const Request& request);
