/*
 * Turns an address and its body into a request, and gives handlers the parsed forms of its query
 * and body. Unusable query values fall back to a default, while a bad body ends the request with a
 * thrown reply.
 */
#include "Local/Request.h"

#include "Local/Response.h"
#include "Support/Json.h"

namespace {

Query decodeQuery(const QUrl& url)
{
    Query query;
    // Split while still encoded, so that an escaped separator stays in its value: "a=b%26c" gives
    // "b&c". Only the first "=" divides: "a=1=2" gives "1=2".
    for (const QString& item : url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts)) {
        query.insert(QUrl::fromPercentEncoding(item.section(u'=', 0, 0).toUtf8()),
                     QUrl::fromPercentEncoding(item.section(u'=', 1).toUtf8()));
    }
    return query;
}

} // namespace

Request Request::fromUrl(const QUrl& url, const QString& method, const QByteArray& body, const QString& contentType)
{
    return {
        .method = method.isEmpty() ? "GET" : method,
        .path = url.isValid() ? url.path(QUrl::FullyDecoded) : "/",
        .query = url.isValid() ? decodeQuery(url) : Query(),
        .body = body,
        .contentType = contentType,
    };
}

QString os(const Query& query)
{
    return query.value("os") == u"ios" ? "ios" : "android";
}

QString theme(const Query& query)
{
    return query.value("theme") == u"light" ? "light" : "dark";
}

QJsonValue jsonBody(const QByteArray& body)
{
    if (body.isEmpty())
        return QJsonObject();
    // Checked first, as the parsing itself would take the memory.
    if (!json::isAffordable(body))
        throw Failure::refusal(413, "The JSON body has too many arrays and objects to be read.");
    const std::optional<QJsonValue> value = json::parse(body);
    if (!value)
        throw Failure::refusal(400, "Bad JSON body");
    return *value;
}

QJsonObject jsonObject(const QByteArray& body)
{
    return jsonBody(body).toObject();
}
