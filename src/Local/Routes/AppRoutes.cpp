/*
 * Looks up, adds, changes, links and deletes the apps of the library. Handlers read a JSON body
 * and throw a `Failure` for input they refuse. Where a write depends on what is stored, the check
 * and the write share one transaction; the store lookup, which suspends, stays outside it.
 */
#include "Local/Routes/AppRoutes.h"

#include "Local/AppStoreLookup.h"
#include "Local/Context.h"
#include "Local/Routes/AppIconRoutes.h"
#include "Local/Storage/NewId.h"
#include "Support/Json.h"
#include "Support/Text.h"

#include <QDateTime>

namespace {

// The limit for each text of a profile, not for all of them together.
constexpr qsizetype longestProfileText = 600;

AppRow savedNow(const QString& appId, const QJsonObject& info)
{
    return {.appId = appId, .info = info, .savedAt = QDateTime::currentMSecsSinceEpoch()};
}

// A missing id and an unknown one both end in 404, so callers can pass on whatever `json::string`
// gave.
AppRow requireApp(LocalDatabase& database, const std::optional<QString>& appId)
{
    const std::optional<AppRow> app = appId ? database.app(*appId) : std::nullopt;
    if (!app)
        throw Failure::refusal(404, "No such app");
    return *app;
}

/// What is worth keeping of an app's description of itself. Undefined when nothing is, so that inserting it into
/// an object removes the key.
QJsonValue cleanProfile(const QJsonValue& given)
{
    QJsonArray platforms;
    // Keeps the given order and drops unknown and repeated names: ["ios", "web", "ios"] becomes
    // ["ios"]. Anything but an array reads as an empty one.
    for (const QJsonValue platform : given["platforms"].toArray()) {
        if ((platform == "ios" || platform == "android") && !platforms.contains(platform))
            platforms.append(platform);
    }

    QJsonObject profile;
    if (!platforms.isEmpty())
        profile.insert("platforms", platforms);
    for (const QStringView key : {u"about", u"audience", u"category", u"brandColor"}) {
        // A value that is no string reads as empty and is dropped, like one of spaces only.
        if (const QString value = given[key].toString().trimmed(); !value.isEmpty())
            profile.insert(key, text::prefix(value, longestProfileText));
    }
    return profile.isEmpty() ? QJsonValue(QJsonValue::Undefined) : profile;
}

/// Applies the changes that only an unlisted app takes: a listed one has these from the store.
void updateIdentity(QJsonObject& info, const QJsonObject& body)
{
    // An absent name leaves the stored one, but a blank one refuses the whole request: the throw
    // comes before `updateApp` saves anything.
    if (body["name"].isString()) {
        const QString name = text::trimSpaces(body["name"].toString());
        if (name.isEmpty())
            throw Failure::refusal(400, "The name can’t be empty");
        info.insert("name", name);
    }
    if (body["developer"].isString())
        info.insert("developer", text::trimSpaces(body["developer"].toString()));
    // Only an explicit null removes the icon. An absent key is undefined, not null, and changes
    // nothing, nor does an address outside the uploaded icons.
    if (body["icon"].isNull())
        info.remove("icon");
    else if (body["icon"].toString().startsWith(appIconPrefix))
        info.insert("icon", body["icon"]);
}

AppRow requireLinkable(LocalDatabase& database, const QString& appId, const QString& storeId)
{
    AppRow app = requireApp(database, appId);
    if (isListed(appId))
        throw Failure::refusal(400, "This app is already on the App Store");
    if (database.app(storeId))
        throw Failure::refusal(409, "That App Store app is already added — delete one of the two first");
    return app;
}

} // namespace

// The coroutine owns its copy of the request, but holds `context` by reference, so the context
// must outlive the wait for the store.
QCoro::Task<Response> lookupApp(Context& context, Request request)
{
    const std::optional<QString> storeId = AppStoreLookup::appId(jsonObject(request.body).value("url").toString());
    if (!storeId)
        throw Failure::refusal(400, "Could not parse App ID from URL — expected …/id<number>");
    const std::optional<QJsonObject> listing
        = co_await AppStoreLookup::info(context.lookupAddress, context.lookupLimit, *storeId);
    if (!listing)
        throw Failure::refusal(404, "No App Store app with id " + *storeId);
    co_return Response::json(QJsonObject{{"appId", *storeId}, {"info", *listing}});
}

Response saveApp(Context& context, const Request& request)
{
    const QJsonObject body = jsonObject(request.body);
    const std::optional<QString> appId = json::string(body["appId"]);
    if (!appId)
        throw Failure::refusal(400, "Missing appId");
    // A body without an `info` object saves the app with an empty one.
    context.database.saveApp(savedNow(*appId, body["info"].toObject()));
    return Response::ok({{"seeded", QJsonArray()}});
}

Response addUnlisted(Context& context, const Request& request)
{
    const QJsonObject body = jsonObject(request.body);
    const QString name = text::trimSpaces(body["name"].toString());
    if (name.isEmpty())
        throw Failure::refusal(400, "Missing name");

    QJsonObject info{{"name", name}, {"developer", text::trimSpaces(body["developer"].toString())}, {"unlisted", true}};
    info.insert("profile", cleanProfile(body["profile"]));
    QString appId;
    // A save of a stored id would replace that app's info.
    context.database.transaction([&] {
        // `newId` gives only the part after "unlisted-", so the prefix is added here to compare
        // with the ids as they are stored.
        const auto isTaken = [&](const QString& id) { return context.database.app("unlisted-" + id).has_value(); };
        appId = "unlisted-" + newId(name, "app", isTaken);
        context.database.saveApp(savedNow(appId, info));
    });
    return Response::ok({{"appId", appId}, {"info", info}});
}

Response updateApp(Context& context, const Request& request)
{
    const QJsonObject body = jsonObject(request.body);
    AppRow app;
    // Reading, changing and saving belong together, so that no other change to the row is
    // overwritten in between.
    context.database.transaction([&] {
        app = requireApp(context.database, json::string(body["appId"]));
        if (!isListed(app.appId))
            updateIdentity(app.info, body);
        // An absent profile keeps the stored one; a null, or one with nothing worth keeping,
        // removes it.
        if (body.contains(u"profile"))
            app.info.insert("profile", cleanProfile(body["profile"]));
        context.database.saveApp(app);
    });
    return Response::ok({{"info", app.info}});
}

QCoro::Task<Response> linkApp(Context& context, Request request)
{
    LocalDatabase& database = context.database;
    const QJsonObject body = jsonObject(request.body);
    const QString appId = body["appId"].toString();
    const std::optional<QString> storeId = AppStoreLookup::appId(body["url"].toString());
    if (!storeId)
        throw Failure::refusal(400, "That doesn’t look like an App Store link — expected …/id<number>");
    // Refuses before the store is asked; the row it returns is not used, as it may be out of date
    // by the time of the answer.
    requireLinkable(database, appId, *storeId);

    std::optional<QJsonObject> listing
        = co_await AppStoreLookup::info(context.lookupAddress, context.lookupLimit, *storeId);
    if (!listing)
        throw Failure::refusal(502, "Couldn’t load that app from the App Store");

    database.transaction([&] {
        // Checked again, because the library may have changed while the store answered.
        const AppRow unlisted = requireLinkable(database, appId, *storeId);
        // An app without a profile gives undefined here, which adds no key to the listing.
        listing->insert("profile", unlisted.info["profile"]);
        database.saveApp(savedNow(*storeId, *listing));
        // The sets move to the store id first, so that none is still filed under the old app when
        // it is deleted.
        database.refileSets(appId, *storeId);
        database.deleteApp(appId);
    });
    co_return Response::ok({{"appId", *storeId}, {"info", *listing}});
}

Response deleteApp(Context& context, const Request& request)
{
    // A request without an id deletes nothing and still gets the ok reply.
    if (const std::optional<QString> appId = json::string(jsonObject(request.body).value("appId")))
        context.database.deleteApp(*appId);
    return Response::ok();
}
