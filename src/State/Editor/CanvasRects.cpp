/*
 * Decodes the boxes and title lines that the preview page reports, and looks up the box of a
 * selected object.
 */
#include "State/Editor/CanvasRects.h"

#include "Support/JsonDecoding.h"

CanvasBox CanvasBox::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    CanvasBox box;
    fields.read(u"cx", box.cx);
    fields.read(u"cy", box.cy);
    fields.read(u"w", box.w);
    fields.read(u"h", box.h);
    fields.read(u"rot", box.rot);
    return box;
}

CanvasRects::LayerBox CanvasRects::LayerBox::fromJson(const QJsonValue& value)
{
    // The id and the box's fields lie side by side in one object, so the whole value is decoded a
    // second time as the box.
    return {json::decode<QString>(value[u"id"]), CanvasBox::fromJson(value)};
}

CanvasRects::TitleLine CanvasRects::TitleLine::fromJson(const QJsonValue& value)
{
    return {json::decode<QString>(value[u"text"]), json::decode<bool>(value[u"hidden"])};
}

CanvasRects CanvasRects::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    CanvasRects rects;
    fields.read(u"phone", rects.phone);
    fields.read(u"title", rects.title);
    fields.read(u"layers", rects.layers);
    // Read through an optional, so that a report without title lines gives an empty list.
    std::optional<QList<TitleLine>> titleLines;
    fields.read(u"titleLines", titleLines);
    rects.titleLines = titleLines.value_or(QList<TitleLine>());
    return rects;
}

// Gives nothing for a phone or title that was not reported, or for a layer id that is not in the
// list, as with a layer that the page has not drawn yet.
std::optional<CanvasBox> CanvasRects::box(const CanvasSelection& object) const
{
    if (object.kind == CanvasSelection::Kind::phone)
        return phone;
    if (object.kind == CanvasSelection::Kind::title)
        return title;
    const auto found = std::ranges::find(layers, object.id, &LayerBox::id);
    return found == layers.end() ? std::nullopt : std::optional(found->box);
}
