/*
 * Finds an app's store id in a link, asks the lookup service about it and turns the first result
 * into our own listing. `info` builds the request, tells failures (exceptions) from "no such app"
 * (nothing), and hands the result to `listingOf`. That fills most of the listing from the `fields`
 * table, whose readers settle what a missing or odd value becomes, and then adds the values that
 * need more than one source or a test.
 */
#include "Local/AppStoreLookup.h"

#include "Local/Http.h"
#include "Local/Storage/Rows.h"
#include "Support/JsonDecoding.h"
#include "Support/Text.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace AppStoreLookup {

namespace {

constexpr int educationGenre = 6017;

// A missing key reads as undefined, and inserting undefined into a `QJsonObject` leaves the key
// out. Null keeps the key in the listing.
QJsonValue valueOrNull(const QJsonValue& value)
{
    return value.isUndefined() ? QJsonValue() : value;
}

QJsonValue textOrEmpty(const QJsonValue& value)
{
    return value.toString();
}

QJsonValue listOrEmpty(const QJsonValue& value)
{
    return value.toArray();
}

// Only a JSON number counts: a price sent as the text "2.99" gives 0.
QJsonValue numberOrZero(const QJsonValue& value)
{
    return value.toDouble();
}

QJsonValue numberOrNull(const QJsonValue& value)
{
    return json::orNull(json::number(value));
}

// 12 and 12.0 pass, while 12.5 and the text "12" become null.
QJsonValue integerOrNull(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == std::trunc(value.toDouble()) ? value : QJsonValue();
}

// An id may come as a number or as text, and both end as text; a missing one ends as an empty
// string.
QJsonValue textForm(const QJsonValue& value)
{
    return value.isDouble() ? text::fromNumber(value.toDouble()) : value.toVariant().toString();
}

/// One value of our listing: where the service keeps it, and what stands in when it is missing or of another kind.
struct Field {
    QStringView key;
    QStringView source;
    QJsonValue (*read)(const QJsonValue&);
};

// Our names and the service's can cross: our `price` is its `formattedPrice`, while its `price`
// becomes our `numericPrice`. A new row needs a reader that never returns undefined.
constexpr Field fields[] = {
    {u"name", u"trackName", valueOrNull},
    {u"developer", u"artistName", valueOrNull},
    {u"icon", u"artworkUrl100", valueOrNull},
    {u"rating", u"averageUserRating", valueOrNull},
    {u"ratingCount", u"userRatingCount", valueOrNull},
    {u"category", u"primaryGenreName", valueOrNull},
    {u"price", u"formattedPrice", valueOrNull},
    {u"numericPrice", u"price", numberOrZero},
    {u"currency", u"currency", textOrEmpty},
    {u"version", u"version", valueOrNull},
    {u"description", u"description", textOrEmpty},
    {u"genreId", u"primaryGenreId", textForm},
    {u"genres", u"genres", listOrEmpty},
    {u"releaseDate", u"releaseDate", textOrEmpty},
    {u"lastUpdated", u"currentVersionReleaseDate", textOrEmpty},
    {u"minimumOsVersion", u"minimumOsVersion", textOrEmpty},
    {u"languages", u"languageCodesISO2A", listOrEmpty},
    {u"fileSizeBytes", u"fileSizeBytes", textOrEmpty},
    {u"screenshotUrls", u"screenshotUrls", listOrEmpty},
    {u"ipadScreenshotUrls", u"ipadScreenshotUrls", listOrEmpty},
    {u"appletvScreenshotUrls", u"appletvScreenshotUrls", listOrEmpty},
    {u"contentAdvisoryRating", u"contentAdvisoryRating", textOrEmpty},
    {u"advisories", u"advisories", listOrEmpty},
    {u"releaseNotes", u"releaseNotes", textOrEmpty},
    {u"sellerUrl", u"sellerUrl", textOrEmpty},
    {u"bundleId", u"bundleId", textOrEmpty},
    {u"trackViewUrl", u"trackViewUrl", textOrEmpty},
    {u"ratingCurrentVersion", u"averageUserRatingForCurrentVersion", numberOrNull},
    {u"ratingCountCurrentVersion", u"userRatingCountForCurrentVersion", integerOrNull},
};

QJsonObject listingOf(const QJsonObject& result)
{
    QJsonObject listing;
    for (const Field& field : fields)
        listing.insert(field.key, field.read(result[field.source]));

    // Without the large icon the small one stands in, and without either the value is an empty
    // string.
    const QString largeIcon = result["artworkUrl512"].toString();
    listing.insert("icon512", largeIcon.isEmpty() ? result["artworkUrl100"].toString() : largeIcon);
    listing.insert("isUniversal", json::strings(result["features"]).value_or(QStringList()).contains(u"iosUniversal"));
    // Both conditions must hold. `toInt` gives 0 for a genre id that is text, so unlike `genreId`
    // above, this test needs a number.
    listing.insert("isMadeForKids",
                   result["trackContentRating"] == "4+" && result["primaryGenreId"].toInt() == educationGenre);
    return listing;
}

} // namespace

std::optional<QString> appId(const QString& link)
{
    // An id that ends its path segment comes first, because the app's name may look like one: "/id3-editor/id123".
    static const QRegularExpression patterns[]
        = {QRegularExpression(R"(/id(\d+)(?:[/?#]|$))"), QRegularExpression(R"(/id(\d+))")};
    const QString trimmed = text::trimSpaces(link);
    // In "/id3-editor/id123" the first pattern passes over "/id3", since a hyphen follows, and
    // captures "123". The looser second pattern gets its turn only when no id ends a segment, as
    // in "/id55-x", which gives "55".
    for (const QRegularExpression& pattern : patterns) {
        if (const QRegularExpressionMatch match = pattern.match(trimmed); match.hasMatch())
            return match.captured(1);
    }
    return isListed(trimmed) ? std::optional(trimmed) : std::nullopt;
}

QCoro::Task<std::optional<QJsonObject>> info(QUrl address, std::chrono::milliseconds limit, QString appId)
{
    // Only a bare host gets the default path; an address with a path of its own keeps it. A query
    // that the address had is replaced.
    if (address.path().isEmpty() || address.path() == u"/")
        address.setPath("/lookup");
    address.setQuery(QUrlQuery{{"id", appId}, {"country", "us"}, {"entity", "software"}});
    if (!address.isValid())
        co_return std::nullopt;

    Response reply;
    try {
        // Only a timeout is reworded here. Other exceptions of the request go on to the caller
        // unchanged.
        reply = co_await http::get(address, limit);
    } catch (const http::TimedOut&) {
        throw Error("The App Store didn’t answer.");
    }
    if (!reply.isSuccess())
        throw Error(QString("The App Store lookup failed (HTTP %1).").arg(reply.status));

    const auto document = json::decodeText<QJsonValue>(reply.body);
    // A bare number or text can be valid JSON too, but it is no answer of the service and is
    // refused like a broken one.
    if (!document.isObject() && !document.isArray())
        throw json::DecodingError();
    const std::optional<QList<QJsonObject>> results = json::objects(document["results"]);
    if (!results || results->isEmpty())
        co_return std::nullopt;
    co_return listingOf(results->first());
}

} // namespace AppStoreLookup
