/*
 * Fills a backend's library with sample sets and changes them, through the same requests that a
 * client would send. Every request goes through one method that throws on a failed reply, so a
 * measurement can't go on with a half-made set. A set carries its own copy of the texts and
 * styles: a change edits that copy, posts the whole of it, and hands the set back. Composing the
 * first page's HTML sends no request and reads the screenshot and layers from the library.
 */
#include "Workbench.h"

#include "Local/Compose/InlinePictures.h"
#include "Local/Script/CoreJS.h"
#include "Local/Storage/RenderCache.h"
#include "Local/Storage/ScreenFiles.h"
#include "Samples.h"
#include "Support/Async.h"
#include "Support/Json.h"

namespace {

// Makes each combination of kind and colours once and keeps it. The lock is held while a picture
// is made, because addSet calls this off its own thread: a second caller waits and then finds the
// picture ready.
QByteArray screenshot(Screenshot kind, Colours colours)
{
    static QMutex madeOne;
    static std::map<std::pair<Screenshot, Colours>, QByteArray> made;
    const QMutexLocker lock(&madeOne);
    QByteArray& picture = made[{kind, colours}];
    if (picture.isEmpty())
        picture = sampleScreenshot(kind, colours);
    return picture;
}

QJsonValue parsed(const QByteArray& reply)
{
    return json::parse(reply).value();
}

} // namespace

// For "/api/screen" and "&page=p0" it gives "/api/screen?os=ios&theme=light&set=", the id, and
// then "&page=p0".
QString Workbench::Set::address(const QString& path, const QString& more) const
{
    return path + "?os=ios&theme=light&set=" + id + more;
}

QCoro::Task<Response> Workbench::reply(QString method, QString address, QByteArray body)
{
    const QUrl url(LocalBackend::baseURL.toString() + address);
    Response reply = co_await m_backend.handle(Request::fromUrl(url, method, body));
    if (!reply.isSuccess())
        throw Error(address + ": " + QString::fromUtf8(reply.body));
    co_return reply;
}

QCoro::Task<QByteArray> Workbench::send(QString method, QString address, QByteArray body)
{
    co_return (co_await reply(method, address, body)).body;
}

QCoro::Task<> Workbench::get(QString address)
{
    co_await send("GET", address);
}

// The stages come from the reply's Server-Timing header. A reply without readable stages throws,
// so that a picture that took no rendering can't pass for a measured one.
QCoro::Task<RenderStages> Workbench::render(QString address)
{
    const Response rendered = co_await reply("GET", address);
    const std::optional<RenderStages> stages = RenderStages::fromServerTiming(rendered.headers.value("Server-Timing"));
    if (!stages)
        throw Error(address + ": nothing was rendered");
    co_return *stages;
}

QCoro::Task<QJsonObject> Workbench::post(QString address, QJsonObject body)
{
    co_return parsed(co_await send("POST", address, json::serialize(body))).toObject();
}

QCoro::Task<Workbench::Set> Workbench::addSet(int pages, int languages, Look look, Screenshot kind, Colours colours)
{
    // The set gets the first `languages` locales that the backend itself lists for the store.
    const QJsonValue config = parsed(co_await send("GET", "/api/config"));
    QJsonArray locales;
    for (int i = 0; i < languages; ++i)
        locales.append(config["storeLocales"][i]["code"]);
    Set set{.id = (co_await post("/api/sets", {{"name", "Bench"}, {"locales", locales}})).value("id").toString(),
            .screenshot = co_await inBackground([kind, colours] { return screenshot(kind, colours); })};

    // This needs the id from above, since the stickers of a look are uploaded to the set. Every
    // page then shares the one style and its uploaded stickers.
    const QJsonObject style = co_await styleOf(look, set);
    QJsonArray rows;
    for (int i = 0; i < pages; ++i) {
        const QString page = "p" + QString::number(i);
        rows.append(QJsonObject{{"id", page}, {"source", "upload"}});
        QJsonObject titles;
        for (const QJsonValue locale : std::as_const(locales))
            titles[locale.toString()] = QJsonObject{{"title", "Plan your *whole week* on " + page}};
        set.texts[page] = titles;
        set.styles[page] = style;
    }
    // A screen belongs to a page that its set holds.
    co_await post(set.address("/api/pages"), {{"pages", rows}});
    for (const QJsonValue row : std::as_const(rows))
        co_await send("POST", set.address("/api/screen", "&page=" + row["id"].toString()), set.screenshot);
    co_await post(set.address("/api/texts"), set.texts);
    co_await post(set.address("/api/styles"), set.styles);
    co_return set;
}

// The set is taken by value, so the caller's own keeps the old texts while the backend already has
// the new ones. Go on with the set that is returned.
QCoro::Task<Workbench::Set> Workbench::withTitle(Set set, QString page, QString title)
{
    QJsonObject texts = set.texts[page].toObject();
    // The whole entry of a locale is replaced, so nothing but the title remains in it.
    for (const QString& locale : texts.keys())
        texts[locale] = QJsonObject{{"title", title}};
    set.texts[page] = texts;
    co_await post(set.address("/api/texts"), set.texts);
    co_return set;
}

QCoro::Task<Workbench::Set> Workbench::withLayersChanged(Set set, QString page, QString property, double by)
{
    QJsonObject style = set.styles[page].toObject();
    QJsonArray layers = style["layers"].toArray();
    // Iterating a QJsonArray that can be changed yields references by proxy, and assigning to one
    // writes into the array. A layer without the property counts as 0 and ends up with `by`.
    for (auto&& layer : layers) {
        QJsonObject changed = layer.toObject();
        changed[property] = changed[property].toDouble() + by;
        layer = changed;
    }
    // The layers and the style are copies, so each has to be put back into what holds it before
    // the post.
    style["layers"] = layers;
    set.styles[page] = style;
    co_await post(set.address("/api/styles"), set.styles);
    co_return set;
}

// Uploads each picture and refers to it by the asset name in the reply. Ids follow the position:
// "s0", "s1" and so on. The set also remembers the stickers themselves, with their PNGs, which the
// layers leave out.
QCoro::Task<QJsonArray> Workbench::stickerLayers(Set& set, QList<Sticker> stickers)
{
    QJsonArray layers;
    for (const Sticker& sticker : stickers) {
        const QJsonValue stored = parsed(co_await send("POST", set.address("/api/layer-asset"), sticker.png));
        layers.append(QJsonObject{{"id", "s" + QString::number(layers.size())},
                                  {"kind", "image"},
                                  {"asset", stored["asset"]},
                                  {"sticker", true},
                                  {"x", sticker.x},
                                  {"y", sticker.y},
                                  {"w", sticker.width},
                                  {"rotate", sticker.rotate},
                                  {"opacity", sticker.opacity}});
    }
    set.stickers = stickers;
    co_return layers;
}

QCoro::Task<QJsonObject> Workbench::styleOf(Look look, Set& set)
{
    switch (look) {
    case Look::plain:
        co_return QJsonObject();
    case Look::tiltedWithStickers: {
        QList<Sticker> stickers;
        // The centres run down a diagonal: (110, 450), (310, 750) and (510, 1050).
        for (int i = 0; i < 3; ++i)
            stickers.append(
                {.png = sampleSticker(i), .x = 110.0 + 200 * i, .y = 450.0 + 300 * i, .width = 180, .rotate = 12});
        co_return QJsonObject{{"phoneRotateX", 8},
                              {"phoneRotateY", -18},
                              {"phoneRotateZ", 4},
                              {"layers", co_await stickerLayers(set, stickers)}};
    }
    case Look::largeStickers: {
        // As a user who scales stickers up to the page's width: a square one and a tall one, half see-through.
        constexpr double pageWidth = 621;
        const QList<Sticker> stickers{
            {.png = sampleSticker(0, {400, 400}), .x = 310, .y = 500, .width = pageWidth, .rotate = 8},
            {.png = sampleSticker(1, {300, 500}),
             .x = 310,
             .y = 900,
             .width = pageWidth,
             .rotate = -12,
             .opacity = 0.7},
        };
        co_return QJsonObject{{"layers", co_await stickerLayers(set, stickers)}};
    }
    }
    co_return QJsonObject();
}

// The arguments repeat by hand what Set::address puts into a query, iOS and the light theme.
// Change both together, or this page will differ from the one that the requests render.
QString Workbench::firstPageHtml(const Set& set) const
{
    const ScreenKey key{.set = set.id, .page = "p0", .os = "ios"};
    const RenderCache cache(m_backend.library());
    const QJsonObject arguments{
        {"texts", QString::fromUtf8(json::serialize(set.texts))},
        {"styles", QString::fromUtf8(json::serialize(set.styles))},
        {"page", "p0"},
        {"os", "ios"},
        {"theme", "light"},
        {"locale", "en"},
        {"phone", inlinePictureFile(cache, findScreen(m_backend.library(), key))},
        {"layerUris", layerUris(m_backend.library(), cache, set.id, set.styles["p0"].toObject())}};
    return CoreJS(files::dataFolder()).string("compositeHtml", arguments).value();
}
