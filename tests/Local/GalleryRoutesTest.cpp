/*
 * Follows the gallery's thumbnails from an empty cache through a warm-up, an edit, a failing page
 * and a regeneration. A warm-up answers at once and works on in the background, so the tests poll
 * the status route until it no longer reports rendering, and look at the ready list or the cached
 * files after that. An entry in that list is a locale and a page id joined by a colon.
 */
#include "Local/PageTest.h"
#include "Support/Files.h"

namespace {

class GalleryRoutes : public PageTest {
protected:
    QJsonValue status() { return jsonOf(get("/api/gallery-status?set=s&os=ios&theme=light")); }
    QJsonValue warm(const QString& theme = "light")
    {
        return jsonOf(send("POST", "/api/warm?set=s&os=ios&theme=" + theme));
    }
    // Gives false if the warm-up outlasts the wait, so callers assert it before they read the
    // ready list.
    bool finishesWarming()
    {
        return eventually([&] { return status()["rendering"] == false; });
    }
};

TEST_F(GalleryRoutes, AWarmUpMakesEveryThumbnailAndAnEditInvalidatesOnlyItsOwn)
{
    // The total is three pages times two languages.
    EXPECT_EQ(status(), R"({"ready": [], "total": 6, "rendering": false})"_json);
    EXPECT_EQ(cachedFiles(), QStringList());

    EXPECT_EQ(warm(), R"({"started": true, "combinations": 6})"_json);
    ASSERT_TRUE(finishesWarming());
    EXPECT_EQ(status()["ready"], R"(["en:up", "en:drawn", "en:home", "de:up", "de:drawn", "de:home"])"_json);
    // The two filters agree only if the warm-up left no composite other than thumbnails.
    EXPECT_EQ(cachedFiles().filter("composite-"), cachedFiles().filter(".thumb.jpg"));

    post("/api/texts?set=s", R"({"up": {"de": {"title": "Hallo"}}})"_json);
    // A key without a locale touches both languages, "drawn@en" just the English page. Of six
    // thumbnails, the text takes de:up and the styles take en:home, de:home and en:drawn, which
    // leaves two.
    post("/api/styles?set=s", R"({"home": {"titleSize": 50}, "drawn@en": {"titleSize": 50}})"_json);
    EXPECT_EQ(status()["ready"], R"(["en:up", "de:drawn"])"_json);
}

TEST_F(GalleryRoutes, OneWarmUpRunsForEachAppearanceAndQuittingAbandonsIt)
{
    QList<PageRow> pages;
    // So many pages keep the warm-up busy while the requests below come in.
    for (int number = 0; number < 200; ++number)
        pages.append({QString::number(number), "Page", "upload"});
    storeSet("long", pages);

    const auto warmLong
        = [&](const QString& theme) { return jsonOf(send("POST", "/api/warm?set=long&theme=" + theme)); };
    EXPECT_EQ(warmLong("dark")["started"], true);
    EXPECT_EQ(warmLong("dark"), R"({"started": false, "reason": "already warming"})"_json);
    EXPECT_EQ(warmLong("light")["started"], true);
    EXPECT_EQ(jsonOf(get("/api/gallery-status?set=long"))["rendering"], true);

    restart();
    EXPECT_EQ(jsonOf(get("/api/gallery-status?set=long"))["rendering"], false);
}

TEST_F(GalleryRoutes, APageThatFailsDoesNotStopTheWarmUp)
{
    replaceInScript("compositeHtml", R"(({page}) => { if (page !== "drawn") throw new Error("Broken"); return "x"; })");
    warm();
    ASSERT_TRUE(finishesWarming());
    EXPECT_EQ(status()["ready"], R"(["en:drawn", "de:drawn"])"_json);
    // A run with failed pages still ends properly, and does not block the next with "already
    // warming".
    EXPECT_EQ(warm()["started"], true);
}

TEST_F(GalleryRoutes, RegeneratingRemovesOneSetsFilesOfOneLook)
{
    // The names to be kept miss the chosen look by one part each: no look at all, another system,
    // another theme, another set whose id begins alike.
    const QStringList kept{"composite-s-up.png", "s-up-android-light-en.png", "s-up-ios-dark-en.png",
                           "s2-up-ios-light-en.png"};
    for (const QString& name : kept + QStringList{"s-up-ios-light-en.png", "composite-s-up-ios-light-en.thumb.jpg"})
        files::write(options.library.output() + u'/' + name, "render");

    // The system's name is matched by case, so "iOS" finds nothing to remove.
    EXPECT_EQ(jsonOf(send("POST", "/api/regenerate?set=s&os=iOS&theme=light")), R"({"removed": 0})"_json);
    EXPECT_EQ(jsonOf(send("POST", "/api/regenerate?set=s&os=ios&theme=light")), R"({"removed": 2})"_json);
    EXPECT_EQ(cachedFiles(), kept);
}

} // namespace
