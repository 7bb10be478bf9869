#include "Local/Http.h"

#include "Support/Completion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace http {

namespace {

constexpr int idleLimitMs = 60'000;

QString reasonOfFailure(const QNetworkReply& reply)
{
    // Nothing here aborts a transfer but its time limit.
    return reply.error() == QNetworkReply::OperationCanceledError ? "The request timed out." : reply.errorString();
}

} // namespace

QCoro::Task<Response> get(QNetworkAccessManager& network, const QUrl& address)
{
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    const Completion<Response> result;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, result] {
        // A "file:" address has no status.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const Response response{.status = status.isValid() ? status.toInt() : 200,
                                .mime = reply->header(QNetworkRequest::ContentTypeHeader).toString(),
                                .body = reply->isOpen() ? reply->readAll() : QByteArray()};
        // Qt counts a refusal as an error too, but there the status and the body say more.
        if (reply->error() != QNetworkReply::NoError && response.status < 300)
            result.reject(std::make_exception_ptr(Error(reasonOfFailure(*reply))));
        else
            result.resolve(response);
        reply->deleteLater();
    });
    return result.wait();
}

QCoro::Task<Response> get(QUrl address)
{
    QNetworkAccessManager network;
    network.setTransferTimeout(idleLimitMs);
    co_return co_await get(network, address);
}

} // namespace http
