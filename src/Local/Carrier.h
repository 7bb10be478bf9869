#pragma once

#include "Local/Request.h"
#include "Local/Response.h"

#include <QCoro/QCoroTask>

/// The way by which the application's client reaches a backend. Tests put one in between to delay or fail replies.
class Carrier {
public:
    virtual ~Carrier() = default;

    /// Starts the backend, and throws why it cannot.
    virtual QCoro::Task<> open() = 0;
    virtual QCoro::Task<Response> send(Request request) = 0;
};
