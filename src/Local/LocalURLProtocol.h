#pragma once

#include "Local/Carrier.h"

class LocalBackend;

/// Carries the application's own requests to the backend: a call in the same process, with no socket.
class LocalURLProtocol : public Carrier {
public:
    explicit LocalURLProtocol(LocalBackend& backend);

    /// Whether the address is on the private scheme.
    static bool canInit(const QUrl& url);

    QCoro::Task<> open() override;

    /// The reply carries "Content-Type" and "Content-Length". A caller that stops waiting gets no reply, but the
    /// handler runs to its end.
    QCoro::Task<Response> send(Request request) override;

private:
    LocalBackend& m_backend;
};
