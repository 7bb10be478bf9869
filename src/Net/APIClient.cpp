/*
 * Builds addresses and requests for the local backend and checks the replies. `get` and `post` go
 * through `send`, which hands the request to the carrier and decodes nothing; they parse the JSON
 * themselves. `download` also accepts web addresses, which take a network manager instead of the
 * carrier. Both ways end in `successOf`, so an unsuccessful status becomes an `APIError` wherever
 * the reply came from.
 */
#include "Net/APIClient.h"

#include "Local/Http.h"
#include "Local/LocalBackend.h"
#include "Local/LocalURLProtocol.h"
#include "Support/Async.h"
#include "Support/JsonDecoding.h"

#include <QNetworkAccessManager>

namespace {

QCoro::Task<Download> successOf(QCoro::Task<Response> reply, APIClient::TimeLimit limit)
{
    // Without a limit this waits for as long as the reply takes.
    const Response response
        = limit ? co_await withTimeout(std::move(reply), *limit, "The request timed out.") : co_await reply;
    if (!response.isSuccess())
        throw APIError::http(response.status, response.body);
    // Parameters of the type are cut off: "image/png; charset=x" gives "image/png".
    co_return {response.body, response.mime.section(u';', 0, 0).trimmed()};
}

} // namespace

QueryItems pageQuery(const QString& set, const QString& page, DeviceOS os, ThemeName theme, const QString& locale)
{
    return {{"set", set}, {"page", page}, {"os", rawValue(os)}, {"theme", rawValue(theme)}, {"locale", locale}};
}

APIClient::APIClient(Carrier& carrier)
    : m_carrier(carrier)
{
}

APIClient::~APIClient() = default;

QCoro::Task<> APIClient::open()
{
    return m_carrier.open();
}

// A path without a leading slash gives an invalid URL, which `send` reports as `noServer`.
QUrl APIClient::url(const QString& path, const QueryItems& query)
{
    if (!path.startsWith(u'/'))
        return {};

    QByteArrayList items;
    for (const auto& [name, value] : query.asKeyValueRange()) {
        // An absent value drops the whole item, while an empty one stays as "name=". Encoding
        // comes before joining, so "a&b" travels as "a%26b" and does not split the item.
        if (value)
            items.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(*value));
    }

    QUrl url = LocalBackend::baseURL;
    url.setPath(path);
    if (!items.isEmpty())
        url.setQuery(QString::fromLatin1(items.join('&')));
    return url;
}

// The parameters are taken by value because a coroutine can outlive the caller's own variables
// while it is suspended.
QCoro::Task<QByteArray> APIClient::send(QString method, QString path, QueryItems query, QByteArray body,
                                        QString contentType)
{
    const QUrl address = url(path, query);
    if (!address.isValid())
        throw APIError::noServer();
    const Request request = Request::fromUrl(address, method, body, contentType);
    co_return (co_await whileAlive(this, successOf(m_carrier.send(request), standardLimit))).data;
}

QCoro::Task<Download> APIClient::download(QUrl url, TimeLimit limit)
{
    if (!url.isValid())
        throw APIError::noServer();
    if (LocalURLProtocol::canInit(url))
        co_return co_await whileAlive(this, successOf(m_carrier.send(Request::fromUrl(url)), limit));

    // Addresses come from store listings too, and must not reach local files.
    if (url.scheme() != u"http" && url.scheme() != u"https")
        throw Error("That kind of address isn’t supported.");
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        // This belongs to the manager, so it applies to web downloads even when `limit` is absent.
        m_network->setTransferTimeout(static_cast<int>(standardLimit->count()));
    }
    co_return co_await whileAlive(this, successOf(http::get(*m_network, url), limit));
}

QCoro::Task<QByteArray> APIClient::downloadImage(QUrl url)
{
    const Download reply = co_await download(url);
    // Goes by the declared type, not the bytes, so a reply without a type is refused too.
    if (!reply.mime.startsWith("image/"))
        throw APIError::notAnImage(reply.data);
    co_return reply.data;
}

QCoro::Task<QJsonValue> APIClient::get(QString path, QueryItems query)
{
    co_return json::decodeText<QJsonValue>(co_await send("GET", path, query));
}

QCoro::Task<QJsonValue> APIClient::post(QString path, QueryItems query, std::optional<QJsonValue> body)
{
    // A body that holds JSON null still counts as present and is sent with the JSON content type;
    // only an absent one leaves both empty.
    const QByteArray text = body ? json::serialize(*body) : QByteArray();
    co_return json::decodeText<QJsonValue>(co_await send("POST", path, query, text, body ? "application/json" : ""));
}
