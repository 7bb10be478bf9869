/*
 * Handles the pictures, stickers and renders of a set; each method makes one request and takes at
 * most one result out of the reply. Pictures travel as raw bodies through `send` with their type
 * beside them, while the set or pack that they belong to goes in the query. Calls that want JSON
 * back use `get` or `post`, except that `uploadLayerAsset` decodes the bytes of `send` itself. The
 * query helpers keep the addresses alike, so an upload, a check and a delete with the same
 * arguments name the same picture.
 */
#include "Net/APIClient.h"
#include "Net/ReplyReading.h"

namespace {

// A missing `locale` stays in the map as an entry without a value, which the address leaves out;
// `appearance` needs its own test because `rawValue` takes a plain `ThemeName`. For ios, no locale
// and light, the query ends up with os=ios and appearance=light beside the set and page.
QueryItems pictureQuery(const QString& set, const QString& page, DeviceOS os, const std::optional<QString>& locale = {},
                        std::optional<ThemeName> appearance = {})
{
    QueryItems query{{"set", set}, {"page", page}, {"os", rawValue(os)}, {"locale", locale}};
    if (appearance)
        query.insert("appearance", rawValue(*appearance));
    return query;
}

// The appearance goes under the key `theme` here, not under `appearance` as in `pictureQuery`.
QueryItems rendersQuery(const QString& set, DeviceOS os, ThemeName theme)
{
    return {{"set", set}, {"os", rawValue(os)}, {"theme", rawValue(theme)}};
}

// Takes the running request by value, so the task lives in this coroutine's frame until the reply
// is there. That lets `hasScreen`, `hasBackground` and `hasOverlay` be plain functions that hand
// on a task.
QCoro::Task<bool> exists(QCoro::Task<QJsonValue> answer)
{
    co_return reply::member<bool>(co_await answer, u"exists");
}

} // namespace

QCoro::Task<QList<ScreenSlot>> APIClient::screenSlots(QString set)
{
    co_return reply::member<QList<ScreenSlot>>(co_await get("/api/screens", {{"set", set}}), u"screens");
}

QCoro::Task<bool> APIClient::hasScreen(QString set, QString page, DeviceOS os, std::optional<QString> locale,
                                       std::optional<ThemeName> appearance)
{
    return exists(get("/api/has-screen", pictureQuery(set, page, os, locale, appearance)));
}

QCoro::Task<> APIClient::uploadScreen(QString set, QString page, DeviceOS os, std::optional<QString> locale,
                                      std::optional<ThemeName> appearance, QByteArray data, QString mime)
{
    co_await send("POST", "/api/screen", pictureQuery(set, page, os, locale, appearance), data, mime);
}

QCoro::Task<> APIClient::deleteScreen(QString set, QString page, DeviceOS os, std::optional<QString> locale,
                                      std::optional<ThemeName> appearance)
{
    co_await send("DELETE", "/api/screen", pictureQuery(set, page, os, locale, appearance));
}

// Without a locale and an appearance, the query names just the set, the page and the platform.
QCoro::Task<bool> APIClient::hasBackground(QString set, QString page, DeviceOS os)
{
    return exists(get("/api/has-background", pictureQuery(set, page, os)));
}

QCoro::Task<> APIClient::uploadBackground(QString set, QString page, DeviceOS os, QByteArray data, QString mime)
{
    co_await send("POST", "/api/background", pictureQuery(set, page, os), data, mime);
}

QCoro::Task<> APIClient::deleteBackground(QString set, QString page, DeviceOS os)
{
    co_await send("DELETE", "/api/background", pictureQuery(set, page, os));
}

QCoro::Task<bool> APIClient::hasOverlay(QString set, QString page, DeviceOS os)
{
    return exists(get("/api/has-overlay", pictureQuery(set, page, os)));
}

QCoro::Task<QString> APIClient::uploadLayerAsset(QString set, QByteArray data, QString mime)
{
    const QByteArray answer = co_await send("POST", "/api/layer-asset", {{"set", set}}, data, mime);
    co_return reply::accepted<QString>(json::decodeText<QJsonValue>(answer), u"asset", "The image wasn’t saved.");
}

QCoro::Task<QString> APIClient::renderLayerHTML(QString set, QString html, double width, double height)
{
    // The size goes out in whole numbers, with halves rounded away from zero: 320.5 is sent as
    // 321, and 0.4 as 0.
    const QJsonObject body{{"html", html}, {"width", std::round(width)}, {"height", std::round(height)}};
    const QJsonValue answer = co_await post("/api/layer-html", {{"set", set}}, body);
    co_return reply::required<QString>(answer, u"asset", "No layer came back.");
}

QCoro::Task<QList<StickerPack>> APIClient::stickerPacks()
{
    co_return reply::member<QList<StickerPack>>(co_await get("/api/sticker-packs"), u"packs");
}

QCoro::Task<QList<StickerItem>> APIClient::stickerItems(QString pack)
{
    co_return reply::member<QList<StickerItem>>(co_await get("/api/sticker-packs/items", {{"pack", pack}}), u"items");
}

QCoro::Task<> APIClient::addToPack(QString pack, QString name, QByteArray data, QString mime)
{
    co_await send("POST", "/api/sticker-packs/items", {{"pack", pack}, {"name", name}}, data, mime);
}

QCoro::Task<QString> APIClient::placeSticker(QString set, QString pack, QString file)
{
    // The three names go in the query, and the request has no body.
    const QJsonValue answer = co_await post("/api/sticker-packs/place", {{"set", set}, {"pack", pack}, {"file", file}});
    co_return reply::required<QString>(answer, u"asset", "Sticker not found", 404);
}

QCoro::Task<> APIClient::warm(QString set, DeviceOS os, ThemeName theme, bool interactive)
{
    QueryItems query = rendersQuery(set, os, theme);
    if (interactive)
        query.insert("priority", "interactive");
    // Reading `started` checks the shape of the reply. Its value is dropped, so false is no error.
    reply::member<bool>(co_await post("/api/warm", query), u"started");
}

QCoro::Task<int> APIClient::regenerate(QString set, DeviceOS os, ThemeName theme)
{
    co_return reply::member<int>(co_await post("/api/regenerate", rendersQuery(set, os, theme)), u"removed");
}

QCoro::Task<GalleryStatus> APIClient::galleryStatus(QString set, DeviceOS os, ThemeName theme)
{
    // The whole reply is the status, so no member is taken out first.
    co_return GalleryStatus::fromJson(co_await get("/api/gallery-status", rendersQuery(set, os, theme)));
}

QCoro::Task<TextFit::Report> APIClient::textFit(QString set, QString page, DeviceOS os, ThemeName theme, QString locale)
{
    co_return json::decode<TextFit::Report>(co_await get("/api/text-fit", pageQuery(set, page, os, theme, locale)));
}
