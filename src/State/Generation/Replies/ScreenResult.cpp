/*
 * Turns the JSON object of a tool's reply into typed values for one page. Each member is read by
 * itself, so a missing or malformed one falls back to a default or is left out, and the rest still
 * counts. File paths go through the job's folders first, and those it does not give back are
 * dropped.
 */
#include "State/Generation/Replies/ScreenResult.h"

#include "Net/Style/StyleValue.h"
#include "State/Generation/JobFolders.h"
#include "State/Generation/Replies/ReplyObject.h"

namespace {

// A string is taken as it is, without the quotes that serializing would add.
QString asText(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString::fromUtf8(json::serialize(value));
}

// All or nothing: a single title that is not a string discards the titles of every language.
QMap<QString, QString> titlesIn(const QJsonObject& members)
{
    QMap<QString, QString> titles;
    for (const QString& locale : members.keys()) {
        if (!members[locale].isString())
            return {};
        titles.insert(locale, members[locale].toString());
    }
    return titles;
}

// The first of text, asset and path that is usable decides the kind of layer, and the others are
// ignored; with none of them there is no layer. Numbers that cannot be read keep the defaults of
// `LayerPlacement`.
std::optional<LayerPlacement> placementOf(const QJsonObject& item, const JobFolders& folders)
{
    LayerPlacement layer{.name = json::string(item["name"]), .front = item["front"].toBool(true)};
    layer.x = replyNumber(item["x"]).value_or(layer.x);
    layer.y = replyNumber(item["y"]).value_or(layer.y);
    layer.w = replyNumber(item["w"]).value_or(layer.w);
    layer.rotate = replyNumber(item["rotate"]).value_or(layer.rotate);

    if (const QString text = item["text"].toString(); !text.isEmpty()) {
        layer.text = text;
        // Size and color are read for text layers only.
        layer.size = replyNumber(item["size"]).value_or(44);
        layer.color = json::string(item["color"]);
    } else if (const QString asset = item["asset"].toString(); !asset.isEmpty()) {
        layer.asset = asset;
    } else if (const auto path = folders.readable(item["path"].toString())) {
        layer.path = path;
    } else {
        return std::nullopt;
    }
    return layer;
}

} // namespace

ScreenResult parseResult(const QJsonObject& reply, const JobFolders& folders)
{
    ScreenResult result{.titles = titlesIn(reply["titles"].toObject()),
                        .titleSize = styleValue<double>(reply["titleSize"])};

    const QJsonObject background = reply["background"].toObject();
    for (const QString& key : background.keys())
        result.background.insert(key, asText(background[key]));

    const QJsonObject phone = reply["phone"].toObject();
    for (const QString& key : phone.keys()) {
        if (const auto number = replyNumber(phone[key]))
            result.phone.insert(key, *number);
    }

    for (const QJsonValue sticker : reply["stickers"].toArray()) {
        // A sticker is either a plain path or an object with a `path`; the inner value is the
        // fallback for when the sticker is not a string.
        if (const auto path = folders.readable(sticker.toString(sticker["path"].toString())))
            result.stickers.append(*path);
    }

    // Stickers given as objects are thus also placed as layers, after the reply's own. A list with
    // even one plain path among them adds none, as `objectsIn` wants objects only.
    for (const QJsonObject& item : objectsIn(reply["layers"]) + objectsIn(reply["stickers"])) {
        if (const auto layer = placementOf(item, folders))
            result.layers.append(*layer);
    }
    return result;
}
