/*
 * Turns a job's results into stored pages. `preparePages` runs before the job and creates the
 * pages; `saveGenerated` runs on the results and uploads the stickers, changes texts and styles
 * through the editor, then fits the titles. Each document is changed by a callback on its current
 * content, and the styles as they were stored are carried on to the fitting. A failure on the way
 * is held back until the later steps have run.
 */
#include "State/Generation/Pages/GeneratedPages.h"

#include "Net/APIClient.h"
#include "State/Editor/EditorModel.h"
#include "State/Editor/TextFit.h"
#include "State/Generation/Pages/StyleLayout.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Pictures.h"
#include "Support/Text.h"

namespace {

void mergeTitles(TextsDocument& texts, const QString& page, const QMap<QString, QString>& titles)
{
    for (const auto& [locale, title] : titles.asKeyValueRange()) {
        // An empty title leaves the one that is stored.
        if (!title.isEmpty())
            texts[page][locale].title = title;
    }
}

void applyBackground(KesmoStyle& style, const QMap<QString, QString>& background)
{
    for (const StyleField field : {StyleField::gradFrom, StyleField::gradVia, StyleField::gradTo,
                                   StyleField::titleColor, StyleField::accentColor}) {
        // Only values that start with '#' are taken; for a missing or otherwise written colour the
        // style keeps its own.
        if (const QString color = background.value(rawValue(field)); color.startsWith('#'))
            style.set(field, color);
    }
    if (const auto angle = text::toNumber(background.value("gradAngle")))
        style.gradAngle = angle;
}

/// A sticker that could not be uploaded leaves its place empty.
QList<KesmoLayer> layersOf(const ScreenResult& result, const QMap<QString, QString>& uploaded, int page, QSize canvas)
{
    QList<KesmoLayer> layers;
    // There may be fewer places than stickers, so the loop runs over the places. Places go by the
    // sticker's index in the result: if the second of three was not uploaded, the others still
    // take the first and third place.
    const QList<StyleLayout::Slot> places = StyleLayout::stickers(result.stickers.size(), page, canvas);
    for (qsizetype index = 0; index < places.size(); ++index) {
        if (const QString& path = result.stickers[index]; uploaded.contains(path))
            layers.append(StyleLayout::stickerLayer(uploaded[path], path, places[index]));
    }
    // Stickers come first in the list, the made layers after them.
    return layers + StyleLayout::madeLayers(result.made, page, canvas);
}

} // namespace

QStringList localeCodes(const AppModel& app, const QString& set)
{
    const QStringList codes = app.config() ? codesOf(app.config()->localesForSet(set)) : QStringList();
    // The fallback also serves a set whose configuration names no language, so callers get at
    // least one code.
    return codes.isEmpty() ? QStringList{"en"} : codes;
}

GeneratedPages::GeneratedPages(AppModel& app, EditorModel& editor)
    : m_app(app)
    , m_editor(editor)
{
}

QCoro::Task<> GeneratedPages::preparePages(QString set, QList<FoundScreen> screens)
{
    QList<SetPage> pages;
    for (const FoundScreen& screen : screens)
        pages.append({.id = screen.id, .label = screen.name, .source = PageSource::upload});
    co_await whileAlive(this, m_app.client().savePages(set, pages));

    // Starts from the files already remembered, so a screen that comes without a file keeps its
    // earlier entry.
    QMap<QString, QString> files = m_app.screenFiles(set);
    for (const FoundScreen& screen : screens) {
        if (!screen.file.isEmpty())
            files.insert(screen.id, screen.file);
    }
    m_app.setScreenFiles(set, files);
    co_await whileAlive(this, m_app.loadPages());
}

QCoro::Task<> GeneratedPages::saveGenerated(ScreenResults results, QString set, Look look)
{
    if (results.isEmpty() || set.isEmpty())
        co_return;

    // Kept instead of thrown at once, because some of the results may have been stored by then and
    // their titles and renders still need the steps below. `landed` stays empty in that case.
    std::exception_ptr failure;
    std::optional<StylesDocument> landed;
    try {
        const QMap<QString, QString> uploaded = co_await uploadStickers(results, set);
        landed = co_await storeDocuments(results, set, look, uploaded);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    co_await fitTitles(results.keys(), set, landed);
    m_app.bumpRenderVersion();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<QMap<QString, QString>> GeneratedPages::uploadStickers(ScreenResults results, QString set)
{
    QMap<QString, QString> uploaded;
    for (const ScreenResult& result : results) {
        // Stickers beyond `mostStickers` have no place on a page, so they are not uploaded.
        for (const QString& path : result.stickers.mid(0, StyleLayout::mostStickers)) {
            // A file that several pages use is uploaded once. One that failed is not in the map,
            // so it is tried again when it is named again.
            if (uploaded.contains(path))
                continue;
            try {
                const Picture picture = co_await whileAlive(this, pictures::fromFile(path));
                uploaded.insert(
                    path, co_await whileAlive(this, m_app.client().uploadLayerAsset(set, picture.data, picture.mime)));
            } catch (const std::exception&) {
                // The page does without this sticker.
            }
        }
    }
    co_return uploaded;
}

QCoro::Task<StylesDocument> GeneratedPages::storeDocuments(ScreenResults results, QString set, Look look,
                                                           QMap<QString, QString> uploaded)
{
    // On the newest documents, so that edits made meanwhile stay; the editor shows the results at once. Styles that
    // the library refuses stay unsent in the editor, as the titles do, so the styles are changed whatever became of
    // the titles.
    std::exception_ptr failure;
    try {
        co_await whileAlive(this, m_editor.changeTexts(set, [&](TextsDocument& texts) {
            for (const auto& [page, result] : results.asKeyValueRange())
                mergeTitles(texts, page, result.titles);
            return true;
        }));
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // The layers are placed for the canvas of the system that is shown now.
    const auto canvas = compositeSize(m_app.os());
    StylesDocument landed;
    co_await whileAlive(this, m_editor.changeStyles(set, [&](StylesDocument& styles) {
        for (const auto& [page, result] : results.asKeyValueRange()) {
            // A page that is not in the order gives -1, which becomes 0, the first place.
            const int place = std::max(0, static_cast<int>(look.order.indexOf(page)));
            KesmoStyle& style = styles[page];
            applyBackground(style, result.background);
            style.decor = "none";
            if (look.font)
                style.titleFont = look.font;
            // For some directions this sets the title size too, so it has to come before `landed`
            // is copied.
            StyleLayout::applyDirection(style, look.direction, place);
            // Replaces all layers that the page had, so results stored twice do not pile up.
            style.layers = KesmoLayer::json(layersOf(result, uploaded, place, canvas));
        }
        // Copied after the last page is changed, so that it holds the new sizes along with
        // whatever else the document contains.
        landed = styles;
        return true;
    }));
    if (failure)
        std::rethrow_exception(failure);
    co_return landed;
}

QCoro::Task<> GeneratedPages::fitTitles(QStringList pages, QString set, std::optional<StylesDocument> landed)
{
    const QStringList locales = localeCodes(m_app, set);
    // With the title's sizes as the results landed: a size that the user sets from then on, at either scope, is theirs.
    for (const QString& page : pages) {
        for (const QString& locale : locales) {
            std::optional<TextFit::TitleClaim> claim;
            // Made anew for each page and language, from the same copy of the styles, not from
            // what the editor holds by then.
            if (landed)
                claim = TextFit::claimTitleSizes(*landed, page, locale);
            for (const DeviceOS os : {DeviceOS::ios, DeviceOS::android}) {
                const PageTarget target{set, page, os, m_app.theme(), locale};
                // The claim that a pass returns goes into the next one, so the Android pass builds
                // on the iOS pass. The passes run one after another: 3 pages in 2 languages take
                // 12.
                claim = (co_await whileAlive(this, TextFit::autoFit(m_app.client(), m_editor, target, claim))).claim;
            }
        }
    }
}
