#include "Local/Http.h"

#include "Support/Completion.h"
#include "Support/Error.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace http {

namespace {

constexpr int idleLimitMs = 60'000;

} // namespace

QCoro::Task<Reply> get(QUrl address)
{
    QNetworkAccessManager network;
    network.setTransferTimeout(idleLimitMs);
    QNetworkReply* transfer = network.get(QNetworkRequest(address));
    const Completion<> finished;
    QObject::connect(transfer, &QNetworkReply::finished, [finished] { finished.resolve(); });
    co_await finished.wait();

    if (transfer->error() == QNetworkReply::OperationCanceledError)
        throw Error("The request timed out.");

    // Qt counts a status of 400 or more as an error too, but that is an answer. A "file:" address has no status.
    const QVariant status = transfer->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (transfer->error() != QNetworkReply::NoError && status.toInt() < 400)
        throw Error(transfer->errorString());
    co_return Reply{.status = status.isValid() ? status.toInt() : 200, .body = transfer->readAll()};
}

} // namespace http
