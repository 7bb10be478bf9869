/*
 * Runs clampSelection over a table of selections that no longer fit the configuration, and
 * compares each with the nearest valid one.
 */
#include "State/Library/Selection.h"

#include "support/Testing.h"

TEST(Selection, MovesToTheNearestThatExists)
{
    // b1 offers only English, "loose" belongs to no app, "bare" has no sets, and only "b" has
    // store screenshots.
    const AppConfig config{
        .locales = {{"de"}, {"en"}},
        .sets = {{"a1", "", "a"}, {"b1", "", "b", QStringList{"en"}}, {"loose", ""}},
        .apps = QList<AppSummary>{{.appId = "a"}, {.appId = "b", .screenshots = {"shot"}}, {.appId = "bare"}},
    };
    const QList<SetPage> pages{{"home"}, {"list"}};
    const std::optional<QString> none;

    // Each selection lists app, set, page and language. A lost set is replaced within its own app,
    // so "old" in "b" becomes b1. The store view is kept as it stands, even with the unknown
    // language "xx".
    const std::tuple<const char*, Selection, Selection> cases[] = {
        {"all there", {"a", "a1", "list", "en"}, {"a", "a1", "list", "en"}},
        {"page and language gone", {"b", "b1", "old", "de"}, {"b", "b1", "home", "en"}},
        {"the app follows the set", {"a", "loose", "home", "de"}, {none, "loose", "home", "de"}},
        {"set gone", {"b", "old", "home", "en"}, {"b", "b1", "home", "en"}},
        {"set gone, no app", {none, "old", "home", "en"}, {none, "loose", "home", "en"}},
        {"set and app gone", {"old", "old", "home", "en"}, {"a", "a1", "home", "en"}},
        {"an app without sets", {"bare", "", "home", "en"}, {"a", "a1", "home", "en"}},
        {"store view with screenshots", {"b", "app-store", "home", "xx"}, {"b", "app-store", "home", "xx"}},
        {"store view without", {"a", "app-store", "home", "en"}, {"a", "a1", "home", "en"}},
        {"store view of no app", {none, "app-store", "home", "en"}, {none, "loose", "home", "en"}},
    };
    for (const auto& [name, before, after] : cases)
        EXPECT_EQ(clampSelection(before, config, pages), after) << name;

    // With nothing to move to, every part falls back to empty.
    EXPECT_EQ(clampSelection({none, "app-store", "home", "en"}, {}, {}), Selection());
}
