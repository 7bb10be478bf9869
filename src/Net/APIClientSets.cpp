/*
 * Reads and saves the library's configuration, its sets and the documents of a set. Reads decode
 * either the whole reply or one member of it. `saveTexts`, `saveStyles` and `saveOrder` share
 * `saveDocument`, which sends the encoded document as the body and names the set in the query.
 * `savePages` stays apart, because its list is wrapped in an object and its reply is checked for a
 * refusal first.
 */
#include "Net/APIClient.h"
#include "Net/ReplyReading.h"

QCoro::Task<AppConfig> APIClient::config()
{
    co_return AppConfig::fromJson(co_await get("/api/config"));
}

QCoro::Task<KesmoSet> APIClient::createSet(QString name, std::optional<QString> appId,
                                           std::optional<QStringList> locales)
{
    // A default `QJsonValue` is null, so a set without a list of languages is sent with `locales`
    // as null, not without the key.
    const QJsonObject body{
        {"name", name}, {"appId", json::orNull(appId)}, {"locales", locales ? json::encode(*locales) : QJsonValue()}};
    co_return KesmoSet::fromJson(co_await post("/api/sets", {}, body));
}

QCoro::Task<KesmoSet> APIClient::duplicateSet(QString from, QString name)
{
    const QJsonObject body{{"from", from}, {"name", name}};
    co_return KesmoSet::fromJson(co_await post("/api/sets/duplicate", {}, body));
}

QCoro::Task<> APIClient::updateSet(QString id, SetChanges changes)
{
    QJsonObject body{{"id", id}};
    body.insert("name", json::encode(changes.name));
    // The outer optional decides whether the key is sent, the inner one what it holds: an
    // untouched `appId` leaves no key in the body, while one set to an empty optional is sent as
    // null. `locales` works the same way.
    if (changes.appId)
        body.insert("appId", json::orNull(*changes.appId));
    if (changes.locales)
        body.insert("locales", *changes.locales ? json::encode(**changes.locales) : QJsonValue());

    const QByteArray text = co_await send("PATCH", "/api/sets", {}, json::serialize(body), "application/json");
    // A reply that is no JSON object becomes an empty object here, so it is checked for a refusal
    // like one without members.
    reply::throwIfRefused(json::parse(text).value_or(QJsonValue()).toObject());
}

QCoro::Task<> APIClient::deleteSet(QString id)
{
    co_await send("DELETE", "/api/sets", {{"id", id}});
}

QCoro::Task<QList<SetPage>> APIClient::pages(QString set)
{
    co_return reply::member<QList<SetPage>>(co_await get("/api/pages", {{"set", set}}), u"pages");
}

QCoro::Task<> APIClient::savePages(QString set, QList<SetPage> pages)
{
    const QJsonObject body{{"pages", json::encode(pages)}};
    const QJsonValue answer = co_await post("/api/pages", {{"set", set}}, body);
    // The refusal is looked for before `ok` is read. The other way round, a refusal without `ok`
    // would surface as a decoding error and lose its message.
    reply::throwIfRefused(answer);
    reply::member<bool>(answer, u"ok");
}

QCoro::Task<TextsDocument> APIClient::texts(QString set)
{
    co_return json::decode<TextsDocument>(co_await get("/api/texts", {{"set", set}}));
}

QCoro::Task<> APIClient::saveTexts(QString set, TextsDocument texts)
{
    return saveDocument("/api/texts", set, json::encode(texts));
}

QCoro::Task<StylesDocument> APIClient::styles(QString set)
{
    co_return json::decode<StylesDocument>(co_await get("/api/styles", {{"set", set}}));
}

QCoro::Task<> APIClient::saveStyles(QString set, StylesDocument styles)
{
    return saveDocument("/api/styles", set, json::encode(styles));
}

QCoro::Task<OrderDocument> APIClient::order(QString set)
{
    co_return json::decode<OrderDocument>(co_await get("/api/order", {{"set", set}}));
}

QCoro::Task<> APIClient::saveOrder(QString set, OrderDocument order)
{
    return saveDocument("/api/order", set, json::encode(order));
}

QCoro::Task<ScreenTextsResponse> APIClient::screenTexts(QString set, QString page, DeviceOS os, ThemeName theme,
                                                        QString locale)
{
    co_return ScreenTextsResponse::fromJson(co_await get("/api/screen-texts", pageQuery(set, page, os, theme, locale)));
}

QCoro::Task<> APIClient::saveDocument(QString path, QString set, QJsonValue document)
{
    // `ok` is read as an optional bool, where `savePages` reads a plain one. Its value is dropped.
    reply::member<std::optional<bool>>(co_await post(path, {{"set", set}}, document), u"ok");
}
