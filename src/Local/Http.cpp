#include "Local/Http.h"

#include "Support/Completion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace http {

namespace {

constexpr int idleLimitMs = 60'000;

std::exception_ptr failureOf(const QNetworkReply& reply)
{
    // Nothing here aborts a transfer but its time limits.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return std::make_exception_ptr(TimedOut());
    return std::make_exception_ptr(Error(reply.errorString()));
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
            result.reject(failureOf(*reply));
        else
            result.resolve(response);
        reply->deleteLater();
    });
    return result.wait();
}

QCoro::Task<Response> get(QUrl address, std::optional<std::chrono::milliseconds> limit)
{
    QNetworkAccessManager network;
    network.setTransferTimeout(idleLimitMs);
    // The manager's own limit restarts with every byte that arrives.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.callOnTimeout([&network] {
        for (QNetworkReply* reply : network.findChildren<QNetworkReply*>())
            reply->abort();
    });
    if (limit)
        deadline.start(*limit);
    co_return co_await get(network, address);
}

} // namespace http
