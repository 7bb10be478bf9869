/*
 * Sends the client's app operations to their routes as POST requests and turns the answers into
 * results. Most calls build a JSON object, pass it to `post` and let the `reply` helpers take out
 * a member or raise a refusal. `trackApp` and `uploadAppIcon` go through `send` instead, which
 * gives the raw bytes of the reply.
 */
#include "Net/APIClient.h"
#include "Net/ReplyReading.h"

QCoro::Task<StoreListing> APIClient::lookupApp(QString url)
{
    const QJsonValue answer = co_await post("/api/tarnel/lookup", {}, QJsonObject{{"url", url}});
    // Both reads share this message. The brace list below is evaluated from left to right, so
    // `appId` is checked before `info`.
    const QString nothing = "The App Store had nothing for that link.";
    co_return {reply::accepted<QString>(answer, u"appId", nothing),
               reply::accepted<QJsonObject>(answer, u"info", nothing)};
}

QCoro::Task<> APIClient::trackApp(QString appId, QJsonObject info)
{
    // The `keywords` list goes out empty on each call, and the reply's body is not read.
    const QJsonObject body{{"appId", appId}, {"info", info}, {"keywords", QJsonArray()}};
    co_await send("POST", "/api/tarnel/apps/save", {}, json::serialize(body), "application/json");
}

QCoro::Task<QString> APIClient::addUnlistedApp(QString name, QString developer, QJsonObject profile)
{
    const QJsonObject body{{"name", name}, {"developer", developer}, {"profile", profile}};
    const QJsonValue answer = co_await post("/api/tarnel/apps/unlisted", {}, body);
    co_return reply::accepted<QString>(answer, u"appId", "The app wasn’t added.");
}

QCoro::Task<QString> APIClient::linkApp(QString appId, QString url)
{
    const QJsonValue answer = co_await post("/api/tarnel/apps/link", {}, QJsonObject{{"appId", appId}, {"url", url}});
    // The id comes from the answer, so it can differ from the `appId` passed in.
    co_return reply::accepted<QString>(answer, u"appId", "The app wasn’t linked.");
}

QCoro::Task<> APIClient::updateApp(QString appId, AppChanges changes)
{
    QJsonObject body{{"appId", appId}, {"profile", changes.profile}};
    body.insert("name", json::encode(changes.name));
    body.insert("developer", json::encode(changes.developer));
    // `clearIcon` wins over `icon`: with both set, the body carries null and the new path is not
    // sent.
    body.insert("icon", changes.clearIcon ? QJsonValue(QJsonValue::Null) : json::encode(changes.icon));
    reply::throwIfRefused(co_await post("/api/tarnel/apps/update", {}, body));
}

QCoro::Task<> APIClient::deleteApp(QString appId)
{
    reply::throwIfRefused(co_await post("/api/tarnel/apps/delete", {}, QJsonObject{{"appId", appId}}));
}

QCoro::Task<QString> APIClient::uploadAppIcon(QByteArray data, QString mime)
{
    const QByteArray answer = co_await send("POST", "/api/tarnel/app-icon", {}, data, mime);
    co_return reply::accepted<QString>(json::decodeText<QJsonValue>(answer), u"icon", "The image wasn’t saved.");
}
