/*
 * Reads layers out of a style's `layers` value and turns them back into JSON. `from` takes the
 * modelled keys out of a copy of the object and keeps the remainder as `extra`; `json` starts from
 * `extra` and puts the modelled fields over it, so foreign keys survive the round trip. Lists are
 * read leniently: an invalid element is dropped and the others stay.
 */
#include "Net/Style/KesmoLayer.h"

#include "Net/Style/KesmoStyle.h"
#include "Net/Style/StyleValue.h"
#include "Support/JsonDecoding.h"

#include <QUuid>

#include <cmath>

QString KesmoLayer::newId()
{
    // `Id128` writes the UUID without braces and hyphens, so the id is eight hexadecimal digits.
    return QUuid::createUuid().toString(QUuid::Id128).left(8);
}

std::optional<KesmoLayer> KesmoLayer::from(const JSONValue& value)
{
    // Each modelled key is taken out as it is read, which leaves the extra ones.
    QJsonObject rest = value.toObject();
    // `take` removes the key even where its value is of the wrong kind, so a malformed modelled
    // value does not slip into `extra`.
    const auto string = [&](QStringView key) { return styleValue<QString>(rest.take(key)); };
    const auto number = [&](QStringView key) { return styleValue<double>(rest.take(key)); };

    const auto id = string(u"id");
    const auto kind = string(u"kind");
    const auto x = number(u"x");
    const auto y = number(u"y");
    const auto w = number(u"w");
    if (!id || (kind != "image" && kind != "text") || !x || !y || !w)
        return std::nullopt;

    // Braced initialisers run in the order written, so `extra` has to stay last: it copies `rest`
    // once every modelled key has been taken out.
    return KesmoLayer{
        .id = *id,
        .kind = kind == "text" ? Kind::text : Kind::image,
        .asset = string(u"asset"),
        .text = string(u"text"),
        .x = *x,
        .y = *y,
        .w = *w,
        .rotate = number(u"rotate").value_or(0),
        .front = string(u"z") != "back",
        .sticker = rest.take(u"sticker").toBool(),
        .flip = rest.take(u"flip").toBool(),
        .opacity = number(u"opacity").value_or(1),
        .color = string(u"color"),
        .size = number(u"size"),
        .font = string(u"font"),
        .weight = number(u"weight"),
        .letterSpacing = number(u"letterSpacing"),
        .lineHeight = number(u"lineHeight"),
        .align = string(u"align"),
        .name = string(u"name"),
        .extra = rest,
    };
}

QList<KesmoLayer> KesmoLayer::list(const JSONValue& value)
{
    QList<KesmoLayer> layers;
    // A value that is no array reads as an empty one and gives an empty list.
    for (const QJsonValue element : value.toArray()) {
        if (const auto layer = from(element))
            layers.append(*layer);
    }
    return layers;
}

QList<KesmoLayer> KesmoLayer::list(const KesmoStyle& style)
{
    return list(style.layers.value_or(JSONValue()));
}

QJsonObject KesmoLayer::json() const
{
    QJsonObject object = extra;
    object.insert("id", id);
    object.insert("kind", rawValue(kind));
    // Halves round away from zero: 10.5 becomes 11 and -10.5 becomes -11.
    object.insert("x", std::round(x));
    object.insert("y", std::round(y));
    object.insert("w", std::round(w));
    object.insert("asset", json::encode(asset));
    object.insert("text", json::encode(text));
    // The test sees the unrounded angle, so 0.4 is still written, as 0.
    if (rotate != 0)
        object.insert("rotate", std::round(rotate));
    // `from` reads a missing `z` as in front, so only the back needs a key.
    if (!front)
        object.insert("z", "back");
    if (sticker)
        object.insert("sticker", true);
    if (flip)
        object.insert("flip", true);
    // Opacity keeps its fraction, since rounding would turn 0.4 into 0.
    if (opacity != 1)
        object.insert("opacity", opacity);
    object.insert("color", json::encode(color));
    object.insert("size", json::encode(size));
    object.insert("font", json::encode(font));
    object.insert("weight", json::encode(weight));
    object.insert("letterSpacing", json::encode(letterSpacing));
    object.insert("lineHeight", json::encode(lineHeight));
    object.insert("align", json::encode(align));
    if (name && !name->isEmpty())
        object.insert("name", *name);
    return object;
}

QJsonArray KesmoLayer::json(const QList<KesmoLayer>& layers)
{
    QJsonArray array;
    for (const KesmoLayer& layer : layers)
        array.append(layer.json());
    return array;
}

QString rawValue(KesmoLayer::Kind kind)
{
    return kind == KesmoLayer::Kind::text ? "text" : "image";
}

KesmoLayer* findLayer(QList<KesmoLayer>& layers, const QString& id)
{
    // The result points into the caller's list, so writing through it changes that list; it must
    // not be kept once layers are added or removed.
    const auto found = std::ranges::find(layers, id, &KesmoLayer::id);
    return found == layers.end() ? nullptr : &*found;
}
