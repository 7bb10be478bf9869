/*
 * Turns the script's loosely typed reply into a plan, field by field, so that one bad field does
 * not spoil the others.
 */
#include "Local/Compose/Plan.h"

#include "Local/Compose/PageVariant.h"
#include "Support/Json.h"

#include <algorithm>

namespace {

// Takes the names all together or not at all: a single member that is not a string empties all
// three.
CaptureNames names(const QJsonValue& value)
{
    const QJsonObject members = value.toObject();
    if (!std::all_of(members.begin(), members.end(), [](const QJsonValue& name) { return name.isString(); }))
        return {};
    return {.hero = members[u"hero"].toString(),
            .heroRect = members[u"heroRect"].toString(),
            .phone = members[u"phone"].toString()};
}

} // namespace

Plan Plan::fromReply(const QJsonValue& reply, const PageVariant& variant)
{
    // Without a `kesmo` string, set `default` and page `home` give `default-home.png`.
    return {.style = reply[u"style"].toObject(),
            .title = json::string(reply[u"title"]),
            .withHero = reply[u"withHero"].toBool(),
            .captures = names(reply[u"captures"]),
            .heroCaptures = names(reply[u"heroCaptures"]),
            .kesmo = reply[u"kesmo"].toString(variant.set + u'-' + variant.page + ".png")};
}
