/*
 * Gathers what the editor, the application and an optional measurement know about a page into one
 * JSON object. `stateJSON` creates the object with the canvas and the styles, then passes it to
 * helpers that each add keys of their own. The helpers leave out what is not known, so a reader
 * must expect keys such as `screenTexts`, `textFit` and `layerBoxes` to be absent.
 */
#include "State/Chat/PageState.h"

#include "State/Chat/LayoutFollow.h"
#include "State/Editor/EditorModel.h"
#include "State/Editor/LayerRules.h"
#include "State/Generation/CopyRules.h"
#include "State/Library/AppModel.h"

namespace {

// Bounds the size of the state for screens with many texts; entries past this number are dropped
// without a note.
constexpr qsizetype mostScreenTexts = 40;

// Drops the fractions towards zero, so 12.9 becomes 12 and -3.7 becomes -3.
QJsonArray boxOf(const QRectF& box)
{
    return {std::trunc(box.left()), std::trunc(box.top()), std::trunc(box.width()), std::trunc(box.height())};
}

void addPlaceInSet(QJsonObject& state, const QList<SetPage>& pages, const QString& id)
{
    // `found` may only be read if the page is listed. An unlisted page goes by its id, counts as a
    // built-in screen and gets the role of the first position.
    const auto found = std::ranges::find(pages, id, &SetPage::id);
    const bool isListed = found != pages.end();
    const bool isUpload = isListed && found->source == PageSource::upload;
    state["page"] = QJsonObject{{"id", id},
                                {"name", isListed ? found->label : id},
                                {"screen", isUpload ? "uploaded screenshot" : "built-in app screen"}};
    state["role"]
        = CopyRules::role(isListed ? static_cast<int>(found - pages.begin()) : 0, static_cast<int>(pages.size()));

    QJsonArray others;
    for (const SetPage& page : pages) {
        if (page.id != id)
            others.append(QJsonObject{{"id", page.id}, {"name", page.label}});
    }
    state["otherPages"] = others;
}

void addLanguages(QJsonObject& state, const AppModel& app, const EditorModel& editor, const QString& page)
{
    // Without loaded texts, or for a page that has none, this is empty, and only the active
    // language gets a title below.
    const QMap<QString, KesmoText> stored = editor.texts().value_or(TextsDocument()).value(page);
    QJsonArray codes;
    QJsonObject titles;
    for (const LocaleRef& locale : app.activeSetLocales()) {
        codes.append(locale.code);
        if (const std::optional<QString> title = stored.value(locale.code).title)
            titles[locale.code] = *title;
    }
    // Must come after the loop: the title as typed may not have reached the stored texts yet, so
    // it replaces the stored one.
    titles[app.activeLocale()] = editor.title();
    state["language"] = app.activeLocale();
    state["setLanguages"] = codes;
    state["titles"] = titles;
}

void addScreenTexts(QJsonObject& state, const EditorModel& editor)
{
    if (!editor.screenTexts() || editor.screenTexts()->entries.isEmpty())
        return;
    QJsonArray texts;
    // A value held by the editor wins over the one that came with the entry.
    for (const ScreenTextEntry& entry : editor.screenTexts()->entries.mid(0, mostScreenTexts))
        texts.append(QJsonObject{{"key", entry.key}, {"value", editor.screenValues().value(entry.key, entry.value)}});
    state["screenTexts"] = texts;
}

// `problems` is present even when the list is empty, while `title` appears only if the title was
// measured.
void addTextFit(QJsonObject& state, const TextFit::Report& fit)
{
    QJsonObject textFit{{"problems", QJsonArray::fromStringList(fit.issues)}};
    if (const auto& title = fit.title) {
        textFit["title"] = QJsonObject{{"columnWidth", title->columnWidth},
                                       {"cutOff", title->truncated},
                                       {"fontSize", title->fontSize},
                                       {"lines", title->lines},
                                       {"linesShown", title->maxLines}};
    }
    state["textFit"] = textFit;
}

void addBoxes(QJsonObject& state, const EditorModel& editor, const TextFit::Report& fit)
{
    // Without the phone's box no layer boxes are given either, since `onPhone` could not be
    // answered.
    const std::optional<LayoutFollow::Snapshot> snapshot = LayoutFollow::snapshot(fit);
    if (!snapshot)
        return;
    QJsonArray boxes;
    for (const TextFit::Report::Layer& entry : fit.layers) {
        const std::optional<QRectF> box = TextFit::rectangle(entry.box);
        if (!box)
            continue;
        // A layer that was measured but is no longer in the editor keeps its box and gets an empty
        // name.
        const std::optional<KesmoLayer> layer = editor.layer(entry.id);
        // `onPhone` uses the same test as `LayoutFollow::carry`, so it tells which layers would
        // move along with the phone.
        boxes.append(QJsonObject{{"box", boxOf(*box)},
                                 {"id", entry.id},
                                 {"kind", entry.kind.value_or("text")},
                                 {"name", layer ? layerRules::displayName(*layer) : QString()},
                                 {"onPhone", snapshot->isOnPhone(*box)}});
    }
    state["phoneBox"] = boxOf(snapshot->phone);
    state["layerBoxes"] = boxes;
}

} // namespace

// `page` should be the active page: the title, the screen texts and the layer names come from the
// editor without naming a page, and would otherwise be mixed with another page's styles.
QString stateJSON(const AppModel& app, const EditorModel& editor, const QString& page,
                  const std::optional<TextFit::Report>& fit)
{
    const QSize canvas = compositeSize(app.os());
    QJsonObject state{{"canvas", QJsonObject{{"width", canvas.width()}, {"height", canvas.height()}}},
                      {"platform", rawValue(app.os())},
                      {"pageStyle", editor.pageStyle(page).toJson()},
                      {"styleScope", editor.styleScope() == StyleScope::all ? "page" : "language"}};
    // Left out when the language has no style of its own.
    if (const KesmoStyle style = editor.localeStyle(page, app.activeLocale()); style != KesmoStyle())
        state["languageStyle"] = style.toJson();
    addPlaceInSet(state, app.pages(), page);
    addLanguages(state, app, editor, page);
    addScreenTexts(state, editor);
    if (fit) {
        addTextFit(state, *fit);
        addBoxes(state, editor, *fit);
    }
    // A slash in JSON can only stand inside a string, where the escaped form reads back as the
    // same character.
    return QString::fromUtf8(json::serialize(state)).replace('/', "\\/");
}
