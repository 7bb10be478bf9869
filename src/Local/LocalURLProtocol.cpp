/*
 * Forwards calls to the backend and adds the two headers that describe the body. The length is
 * counted in bytes from the finished body, so an empty one gives `0`.
 */
#include "Local/LocalURLProtocol.h"

#include "Local/LocalBackend.h"

LocalURLProtocol::LocalURLProtocol(LocalBackend& backend)
    : m_backend(backend)
{
}

bool LocalURLProtocol::canInit(const QUrl& url)
{
    return url.scheme() == LocalBackend::baseURL.scheme();
}

QCoro::Task<> LocalURLProtocol::open()
{
    return m_backend.open();
}

QCoro::Task<Response> LocalURLProtocol::send(Request request)
{
    Response response = co_await m_backend.handle(std::move(request));
    response.headers.insert("Content-Type", response.mime);
    response.headers.insert("Content-Length", QString::number(response.body.size()));
    co_return response;
}
