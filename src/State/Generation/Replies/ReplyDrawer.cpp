/*
 * Takes the HTML documents out of a reply, puts their assets inline in the background and sends
 * them to the server to be drawn. Screens come first, and layers follow only if at least one
 * screen was stored. A failed request becomes a sentence in the outcome, and the remaining
 * drawings go on. The slots that were stored can then be fetched back as picture files for the
 * review.
 */
#include "State/Generation/Replies/ReplyDrawer.h"

#include "State/Generation/Replies/ReplyHtml.h"
#include "State/Generation/Replies/ReplyObject.h"
#include "Support/Async.h"
#include "Support/Files.h"

namespace {

// A document together with the slot under which its screen is stored.
struct ScreenDocument {
    PageSlot slot;
    QString html;
};

/// "screens" is either an object of documents by platform, or a list of documents that each name their slot.
QList<ScreenDocument> documentsIn(const QJsonValue& screens, const QList<ThemeName>& appearances, bool isUpdate)
{
    QList<QJsonObject> entries = objectsIn(screens);
    // An object such as {"ios": "…"} is turned into list entries, so one loop handles both forms.
    // A list has no keys here and adds nothing.
    for (const QString& os : screens.toObject().keys())
        entries.append({{"os", os}, {"html", screens[os]}});

    QList<ScreenDocument> documents;
    for (const QJsonObject& entry : std::as_const(entries)) {
        // An entry that names no platform counts as iOS, while one with an unknown name is
        // skipped.
        const std::optional<DeviceOS> os = deviceOS(entry["os"].toString("ios"));
        if (!os || !entry["html"].isString())
            continue;
        const auto add = [&](std::optional<ThemeName> appearance) {
            documents.append({{*os, json::string(entry["locale"]), appearance}, entry["html"].toString()});
        };
        // An appearance that is named but not recognised drops the entry, rather than drawing it
        // in every appearance.
        if (entry["appearance"].isString()) {
            if (const auto appearance = themeName(entry["appearance"].toString()))
                add(appearance);
        } else if (isUpdate && screens.isArray()) {
            add(std::nullopt);
        } else {
            // One document serves all appearances of the set: with light and dark, a single iOS
            // document gives two slots with the same HTML, which draw() then themes differently.
            std::ranges::for_each(appearances, add);
        }
    }
    return documents;
}

// Every part of the slot goes into the name so that the pictures of one page do not overwrite each
// other, as in "home-ios-de-dark.png".
QString fileName(const QString& page, const PageSlot& slot)
{
    QStringList parts{page, rawValue(slot.os)};
    if (slot.locale)
        parts += *slot.locale;
    if (slot.appearance)
        parts += rawValue(*slot.appearance);
    return parts.join('-') + ".png";
}

} // namespace

ReplyDrawer::ReplyDrawer(APIClient& client, JobFolders folders, QList<ThemeName> appearances)
    : m_client(client)
    , m_folders(std::move(folders))
    , m_appearances(std::move(appearances))
{
}

// The arguments are taken by value because the task keeps using them after it has been suspended.
QCoro::Task<DrawOutcome> ReplyDrawer::draw(QJsonObject reply, QString page, bool isUpdate)
{
    const QJsonObject assets = reply.value("assets").toObject();
    DrawOutcome outcome;

    for (const auto& [slot, source] : documentsIn(reply.value("screens"), m_appearances, isUpdate)) {
        // Catching inside the loop keeps one failing screen from stopping the others.
        try {
            const QString html = slot.appearance ? replyHtml::themed(source, *slot.appearance) : source;
            const QJsonObject body{{"html", co_await withAssets(html, assets)}};
            co_await whileAlive(this,
                                m_client.send("POST", "/api/screen-html", slot.query(m_folders.setId, page),
                                              json::serialize(body), "application/json"));
            outcome.drawn.append(slot);
        } catch (const std::exception& error) {
            outcome.errors += "Couldn’t draw the " + displayName(slot.os) + " screen: " + describe(error);
        }
    }
    // The page fails without a screen, so nothing would use its layers.
    if (outcome.drawn.isEmpty())
        co_return outcome;

    for (const QJsonObject& layer : objectsIn(reply.value("made"))) {
        if (const auto made = co_await drawLayer(layer, assets, outcome.errors))
            outcome.made.append(*made);
    }
    // Outside an update this list is empty, even if the reply has components.
    for (const QJsonObject& component : objectsIn(isUpdate ? reply.value("components") : QJsonValue())) {
        // Without the old asset nothing could be replaced, so the component is skipped before it
        // is drawn.
        if (!component["old"].isString())
            continue;
        if (const auto made = co_await drawLayer(component, assets, outcome.errors))
            outcome.replaced.insert(component["old"].toString(), made->asset);
    }
    co_return outcome;
}

QCoro::Task<QString> ReplyDrawer::withAssets(QString html, QJsonObject assets)
{
    // The background work gets its own copy of the folders; a plain capture would reach the member
    // through this object.
    return whileAlive(
        this, inBackground([=, folders = m_folders] { return replyHtml::inlineAssets(html, assets, folders); }));
}

QCoro::Task<std::optional<MadeLayer>> ReplyDrawer::drawLayer(QJsonObject layer, QJsonObject assets, QStringList& errors)
{
    constexpr double defaultSide = 300;
    // A layer without HTML is passed over and leaves no error.
    if (!layer.value("html").isString())
        co_return std::nullopt;
    // A missing side, or one that is not a number, becomes 300. Only the width is kept in the
    // result; the height serves the rendering alone.
    const double width = layer.value("width").toDouble(defaultSide);
    const double height = layer.value("height").toDouble(defaultSide);
    const QString html = co_await withAssets(layer.value("html").toString(), assets);
    try {
        const QString asset = co_await whileAlive(this, m_client.renderLayerHTML(m_folders.setId, html, width, height));
        co_return MadeLayer{asset, width, layer.value("role").toString("callout")};
    } catch (const std::exception& error) {
        errors += "Couldn’t draw a layer: " + describe(error);
        co_return std::nullopt;
    }
}

QCoro::Task<QList<SlotPicture>> ReplyDrawer::picturesForReview(QString page, QList<PageSlot> drawn)
{
    QList<SlotPicture> pictures;
    for (const PageSlot& slot : drawn) {
        try {
            const QString folder = m_folders.review();
            files::makeFolder(folder);
            // The picture is fetched from the server, so the review sees the stored screen and not
            // the HTML that was sent.
            const QByteArray data = co_await whileAlive(this, slot.fetch(m_client, m_folders.setId, page));
            if (const auto path = putPicture(folder, fileName(page, slot), data))
                pictures.append({slot, *path});
        } catch (const std::exception&) {
            // The review goes on with the other pictures.
        }
    }
    co_return pictures;
}
