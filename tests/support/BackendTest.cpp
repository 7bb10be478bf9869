/*
 * Sends requests to a real backend through a carrier; both are made on first use, the carrier
 * pulling in the backend, and then kept until restart.
 */
#include "support/BackendTest.h"

Response BackendTest::send(const QString& method, const QString& address, const QByteArray& body,
                           const QString& contentType)
{
    const QUrl url(LocalBackend::baseURL.toString() + address);
    return await(carrier().send(Request::fromUrl(url, method, body, contentType)));
}

Response BackendTest::post(const QString& address, const QJsonValue& body)
{
    return send("POST", address, json::serialize(body), "application/json");
}

LocalBackend& BackendTest::backend()
{
    if (!m_backend)
        m_backend.emplace(options);
    return *m_backend;
}

Carrier& BackendTest::carrier()
{
    if (!m_carrier)
        m_carrier.emplace(backend());
    return *m_carrier;
}

void BackendTest::restart()
{
    // The carrier is built on the backend, so it has to go first.
    m_carrier.reset();
    m_backend.reset();
}

QJsonValue jsonOf(const Response& response)
{
    // A body that can't be parsed gives undefined, which stays distinct from a valid JSON null.
    return json::parse(response.body).value_or(QJsonValue::Undefined);
}
