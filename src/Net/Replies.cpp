/*
 * Reads the backend's smaller replies from JSON. Each `fromJson` starts from a default value and
 * fills its members by key through `json::Fields`. `APIClient` passes a whole reply to
 * `ScreenTextsResponse` and `GalleryStatus`, while screen slots, sticker packs and sticker items
 * come as elements of a list inside a reply.
 */
#include "Net/Replies.h"

#include "Support/JsonDecoding.h"

ScreenTextEntry ScreenTextEntry::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    ScreenTextEntry entry;
    fields.read(u"key", entry.key);
    fields.read(u"value", entry.value);
    return entry;
}

ScreenTextsResponse ScreenTextsResponse::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    ScreenTextsResponse texts;
    fields.read(u"entries", texts.entries);
    fields.read(u"overrides", texts.overrides);
    return texts;
}

GalleryStatus GalleryStatus::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    GalleryStatus status;
    fields.read(u"ready", status.ready);
    fields.read(u"total", status.total);
    fields.read(u"rendering", status.rendering);
    return status;
}

// The four keys are the ones that `pictureQuery` sends next to the set, so a slot read here
// describes a picture in the same terms as an upload or a delete.
ScreenSlot ScreenSlot::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    ScreenSlot slot;
    fields.read(u"page", slot.page);
    fields.read(u"os", slot.os);
    fields.read(u"locale", slot.locale);
    fields.read(u"appearance", slot.appearance);
    return slot;
}

StickerPack StickerPack::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    StickerPack pack;
    fields.read(u"id", pack.id);
    fields.read(u"name", pack.name);
    fields.read(u"count", pack.count);
    return pack;
}

StickerItem StickerItem::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    StickerItem item;
    fields.read(u"name", item.name);
    fields.read(u"file", item.file);
    return item;
}
