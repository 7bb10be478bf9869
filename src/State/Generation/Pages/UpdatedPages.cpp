/*
 * Reads a set's pages, stored screens and styles, and turns them into one update entry per page
 * that has a stored screen. Each entry carries ranked slots, a reference picture taken from the
 * first slot, and the component layers found in the page's styles. After the job has drawn, the
 * results come back as a map from old to new assets, which is applied to the styles of the whole
 * set. A picture that cannot be fetched is left out of its entry, while a failing request for
 * pages, screens or styles ends the gathering.
 */
#include "State/Generation/Pages/UpdatedPages.h"

#include "State/Editor/EditorModel.h"
#include "State/Generation/JobFolders.h"
#include "State/Generation/Pages/StyleLayout.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Files.h"
#include "Support/Pictures.h"

namespace {

/// The lowest makes the best reference: iOS before Android, and English before the shared screen before the rest.
int rank(const PageSlot& slot)
{
    // The step of 10 between platforms exceeds the largest language value, so platform decides
    // first: iOS in "de" gets 2 and still precedes Android in "en" with 10.
    const int language = !slot.locale ? 1 : slot.locale == "en" ? 0 : 2;
    return (slot.os == DeviceOS::ios ? 0 : 10) + language;
}

// The caller takes the first slot as the reference, so the order matters here. Screens whose
// platform is not recognised are dropped.
QList<PageSlot> rankedSlots(const QList<ScreenSlot>& stored, const QString& page)
{
    QList<PageSlot> ranked;
    for (const ScreenSlot& screen : stored) {
        const std::optional<DeviceOS> os = deviceOS(screen.os);
        if (screen.page != page || !os)
            continue;
        const PageSlot slot{*os, screen.locale, themeName(screen.appearance.value_or(""))};
        // Inserting at the upper bound keeps the list sorted and leaves slots of equal rank, such
        // as the light and dark screens of one language, in their stored order.
        ranked.insert(std::ranges::upper_bound(std::as_const(ranked), rank(slot), {}, rank), slot);
    }
    return ranked;
}

/// Of the page's own style and those of its languages.
QStringList componentAssets(const StylesDocument& styles, const QString& page)
{
    QStringList assets;
    for (const auto& [key, style] : styles.asKeyValueRange()) {
        if (key != page && !key.startsWith(localeStyleKey(page, "")))
            continue;
        for (const KesmoLayer& layer : KesmoLayer::list(style)) {
            // Reading the asset relies on isComponent accepting only layers that have one.
            if (StyleLayout::isComponent(layer))
                assets.append(*layer.asset);
        }
    }
    // A language style can show the same asset as the page's own style; without this it would be
    // fetched and listed once for each.
    assets.removeDuplicates();
    return assets;
}

/// Layers are captured at twice their size.
QSize drawnSize(QSize pixels)
{
    // Halving gives the size to ask for, with 8 as the floor on each side: 600x240 becomes
    // 300x120, and 10x40 becomes 8x20.
    return QSize(pixels.width() / 2, pixels.height() / 2).expandedTo({8, 8});
}

} // namespace

UpdatedPages::UpdatedPages(AppModel& app, EditorModel& editor)
    : m_app(app)
    , m_editor(editor)
{
}

QCoro::Task<QList<UpdatePage>> UpdatedPages::updatePages(QString set)
{
    const QString folder = JobFolders::update(set);
    const QList<SetPage> pages = uploadPages(co_await whileAlive(this, m_app.client().pages(set)));
    const QList<ScreenSlot> stored = co_await whileAlive(this, m_app.client().screenSlots(set));
    const StylesDocument styles = co_await whileAlive(this, m_editor.newestStyles(set));
    const QMap<QString, QString> sourceFiles = m_app.screenFiles(set);

    // The folder is emptied only after the requests above have succeeded, so a failure there
    // leaves the earlier pictures in place. It must also happen before the loop, which writes the
    // new ones.
    QDir(folder).removeRecursively();
    files::makeFolder(folder);

    QList<UpdatePage> result;
    for (const SetPage& page : pages) {
        // This counts screens of any platform, so a page whose screens all have an unrecognised
        // one still gets an entry, with no slots and no reference.
        if (std::ranges::count(stored, page.id, &ScreenSlot::page) == 0)
            continue;
        UpdatePage update{.id = page.id, .name = page.label, .screenSlots = rankedSlots(stored, page.id)};
        if (sourceFiles.contains(page.id))
            update.file = sourceFiles[page.id];
        if (!update.screenSlots.isEmpty())
            update.reference = co_await fetchReference(set, page.id, update.screenSlots.first());
        for (const QString& asset : componentAssets(styles, page.id)) {
            if (const auto component = co_await fetchComponent(set, asset))
                update.components.append(*component);
        }
        result.append(update);
    }
    co_return result;
}

QCoro::Task<std::optional<QString>> UpdatedPages::fetchReference(QString set, QString page, PageSlot slot)
{
    const auto data = co_await whileAlive(this, attempt(slot.fetch(m_app.client(), set, page)));
    co_return data ? putPicture(JobFolders::update(set), page + "-screen.png", *data) : std::nullopt;
}

QCoro::Task<std::optional<UpdatePage::Component>> UpdatedPages::fetchComponent(QString set, QString asset)
{
    try {
        const QByteArray data = co_await whileAlive(
            this, m_app.client().send("GET", "/api/layer-asset", {{"set", set}, {"asset", asset}}));
        // The pixel size is read from the picture itself, by decoding a copy of the data in the
        // background.
        const QSize pixels = co_await whileAlive(this, inBackground([data] { return pictures::decode(data).size(); }));
        if (const auto path = putPicture(JobFolders::update(set), asset, data))
            co_return UpdatePage::Component{asset, *path, drawnSize(pixels)};
    } catch (const std::exception&) {
        // The layer keeps its picture.
    }
    co_return std::nullopt;
}

QCoro::Task<> UpdatedPages::applyUpdated(ScreenResults results, QString set)
{
    QMap<QString, QString> replacements;
    // If two results replace the same old asset, the later one wins.
    for (const ScreenResult& result : results)
        replacements.insert(result.replaced);

    try {
        if (!replacements.isEmpty())
            co_await whileAlive(this, replaceAssets(set, replacements));
    } catch (const std::exception&) {
        // Other screens of the job may already have been stored, so the renders are refreshed
        // before the error goes on to the caller.
        m_app.bumpRenderVersion();
        throw;
    }
    m_app.bumpRenderVersion();
}

QCoro::Task<> UpdatedPages::replaceAssets(QString set, QMap<QString, QString> replacements)
{
    co_await whileAlive(this, m_editor.changeStyles(set, [&](StylesDocument& styles) {
        bool isChanged = false;
        for (KesmoStyle& style : styles) {
            QList<KesmoLayer> layers = KesmoLayer::list(style);
            for (KesmoLayer& layer : layers) {
                // An asset without a replacement maps to itself. Each layer is looked up once, so
                // with A to B and B to C a layer showing A ends at B.
                if (layer.asset)
                    layer.asset = replacements.value(*layer.asset, *layer.asset);
            }
            // Only a style whose layers differ is written back; the others keep their JSON as it
            // was.
            if (layers != KesmoLayer::list(style)) {
                style.layers = KesmoLayer::json(layers);
                isChanged = true;
            }
        }
        return isChanged;
    }));
}
