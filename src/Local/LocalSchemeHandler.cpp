/*
 * Passes a web view's GET to the carrier and turns the reply into the job's outcome. The work is
 * asynchronous, so the job may vanish before the reply arrives.
 */
#include "Local/LocalSchemeHandler.h"

#include "Local/Carrier.h"
#include "Support/Async.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

namespace {

QCoro::Task<> deliver(QCoro::Task<Response> reply, QWebEngineUrlRequestJob* job)
{
    // The web view destroys the job of a request that it has stopped.
    const Response response = co_await whileAlive(job, std::move(reply));
    if (!response.isSuccess()) {
        // Only a 404 keeps its meaning; every other status outside success becomes a general
        // failure.
        job->fail(response.status == 404 ? QWebEngineUrlRequestJob::UrlNotFound
                                         : QWebEngineUrlRequestJob::RequestFailed);
        co_return;
    }

    auto* body = new QBuffer;
    body->setData(response.body);
    // The web engine reads the buffer after `reply` returns, so the buffer has to live until the
    // job is destroyed.
    QObject::connect(job, &QObject::destroyed, body, &QObject::deleteLater);
    job->reply(response.mime.toUtf8(), body);
}

} // namespace

LocalSchemeHandler::LocalSchemeHandler(Carrier& carrier, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , m_carrier(carrier)
{
}

void LocalSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() == "GET")
        deliver(m_carrier.send(Request::fromUrl(job->requestUrl())), job);
    else
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
}
