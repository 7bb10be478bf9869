/*
 * Requests previews and decorations for stored pages. Where the script's own output would hide
 * what it was given, a test replaces the function with one that hands its input back. The hero
 * exists only after a composite has been requested, so the order of requests matters there.
 */
#include "Local/PageTest.h"
#include "Support/Files.h"

namespace {

using PreviewRoutes = PageTest;

TEST_F(PreviewRoutes, ABuiltInPageShowsItsOwnTexts)
{
    post("/api/texts?set=s", R"({"home": {"de": {"screen": {"heading": "Mein Tag"}}}})"_json);
    const Response german = get("/preview?set=s&locale=de");
    EXPECT_EQ(german.mime, "text/html; charset=utf-8");
    EXPECT_TRUE(german.body.contains("Mein Tag"));
    EXPECT_FALSE(get("/preview?set=s").body.contains("Mein Tag"));
}

TEST_F(PreviewRoutes, AStoredScreenIsShownThroughAnAddressThatServesIt)
{
    // These ids hold characters with a meaning in addresses, so the address in the preview works
    // only if it escapes them again.
    storeSet("a&b", {{"50% +", "Sale", "html"}});
    replaceInScript("uploadPreviewHtml", "({imageUrl}) => String(imageUrl)");
    const QString query = "?set=a%26b&page=50%25%20%2B";
    EXPECT_EQ(get("/preview" + query).body, "null");

    upload("/api/screen" + query + "&appearance=light", "picture");
    // The inner body is the image's address, and the outer GET follows it.
    EXPECT_EQ(get(get("/preview" + query).body).body, "picture");
}

TEST_F(PreviewRoutes, ThePlayfulDecorationGetsTheHeroOnceItIsCaptured)
{
    replaceInScript("decor", "request => request");
    const auto heroFor = [&](const QJsonValue& body) { return jsonOf(post("/api/decor?set=s", body))["hero"]; };
    // A style that is no object is passed on as an empty one.
    EXPECT_EQ(jsonOf(post("/api/decor?set=s", R"({"titleLines": 2, "style": 7})"_json)),
              R"({"page": "home", "os": "android", "theme": "dark", "style": {}, "hero": null, "titleLines": 2})"_json);
    EXPECT_EQ(get("/api/hero?set=s").status, 404);

    get("/composite?set=s&thumb=1");
    const QJsonValue hero = heroFor(QJsonObject());
    const QImage picture = image(hero["uri"].toString());
    // The captured picture has three pixels for each unit of the rectangle, give or take one for
    // rounding.
    EXPECT_NEAR(picture.width(), hero["rect"]["width"].toDouble() * 3, 1);
    EXPECT_DOUBLE_EQ(hero["aspect"].toDouble(), double(picture.width()) / picture.height());
    EXPECT_TRUE(heroFor(R"({"style": {"decor": "none"}})"_json).isNull());

    // A damaged description counts as no hero and does not fail the request.
    files::write(options.library.output() + u'/' + cachedFiles().filter(".json").value(0), "{damaged");
    EXPECT_TRUE(heroFor(QJsonObject()).isNull());
}

TEST_F(PreviewRoutes, ADecorationNeedsAPageAndAJsonBody)
{
    EXPECT_TRUE(isRefusal(send("POST", "/api/decor?set=s&page=gone"), 404, "Unknown page"));
    EXPECT_TRUE(isRefusal(send("POST", "/api/decor?set=s", "{"), 400, "Bad JSON body"));
    replaceInScript("decor", "() => null");
    // A missing body is accepted, unlike the broken one above, and a null from the script is
    // answered as an empty object.
    EXPECT_EQ(send("POST", "/api/decor?set=s").body, "{}");
}

} // namespace
