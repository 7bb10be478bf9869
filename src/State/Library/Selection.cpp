/*
 * Replaces the parts of a selection that the library no longer has. The order matters: the set is
 * settled first, as it decides the app and the languages on offer, and the page comes last. The
 * store view goes its own way, because its reserved id is not looked up among the sets.
 */
#include "State/Library/Selection.h"

namespace {

void leaveEmptyStoreView(Selection& selection, const AppConfig& config)
{
    const std::optional<AppSummary> app = config.findApp(selection.app);
    if (app && !app->screenshots.isEmpty())
        return;
    // The app's own sets come first, so another set is chosen only if the app has none.
    const QList<KesmoSet> candidates = config.setsOf(selection.app) + config.sets;
    selection.set = candidates.isEmpty() ? Selection().set : candidates.first().id;
}

void clampAppAndSet(Selection& selection, const AppConfig& config)
{
    // A set that exists decides the app, even if the selection named another one.
    if (const std::optional<KesmoSet> set = config.findSet(selection.set)) {
        selection.app = set->appId;
        return;
    }

    if (selection.app && !config.findApp(selection.app))
        selection.app = config.sets.value(0).appId;
    const QList<KesmoSet> candidates = config.setsOf(selection.app) + config.sets;
    if (!candidates.isEmpty()) {
        selection.app = candidates.first().appId;
        selection.set = candidates.first().id;
    }
}

void clampLocale(Selection& selection, const AppConfig& config)
{
    const QStringList codes = codesOf(config.localesForSet(selection.set));
    // Falls back to the set's first language, or to "en" if it has none.
    if (!codes.contains(selection.locale))
        selection.locale = codes.value(0, Selection().locale);
}

void clampPage(Selection& selection, const QList<SetPage>& pages)
{
    // An absent page equals no id, so it too is replaced by the first page.
    if (std::ranges::none_of(pages, [&](const SetPage& page) { return page.id == selection.page; }))
        selection.page = pages.isEmpty() ? std::nullopt : std::optional(pages.first().id);
}

} // namespace

Selection clampSelection(Selection selection, const AppConfig& config, const QList<SetPage>& pages)
{
    if (selection.set == appStoreSetId) {
        leaveEmptyStoreView(selection, config);
    } else {
        clampAppAndSet(selection, config);
        clampLocale(selection, config);
    }
    clampPage(selection, pages);
    return selection;
}
