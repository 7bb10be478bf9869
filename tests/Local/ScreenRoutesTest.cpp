/*
 * Checks how screens are stored, found, listed and removed by set, page, platform, language and
 * appearance. Uploads go through the routes, and the tests then compare both the replies and the
 * names of the files in the screens folder. Files and folders are also put there by hand, to stand
 * for foreign names or to make a write or removal fail.
 */
#include "Local/PageTest.h"
#include "Support/Files.h"

#include <QDir>

namespace {

class ScreenRoutes : public PageTest {
protected:
    // Lists the top folder, where screens without an appearance lie; those with one are in "light"
    // and "dark" below it.
    QStringList sharedScreens() const { return files::namesIn(options.library.screens()); }
};

TEST_F(ScreenRoutes, FindsTheNearestAppearanceBeforeTheNearestLanguage)
{
    const QString screen = "/api/screen?set=s&page=up&os=ios";
    const QString wanted = "&locale=de&appearance=light";
    EXPECT_EQ(get(screen + wanted).status, 404);
    EXPECT_EQ(jsonOf(get("/api/has-screen?set=s&page=up&os=ios" + wanted)), R"({"exists": false})"_json);

    // Each upload is a better match than all before it, so the reply must change every time. A
    // screen for no appearance beats a German dark one, and a light one without a language beats a
    // German one for no appearance.
    const QStringList worstToBest{
        "&appearance=dark", "&locale=de&appearance=dark", "&locale=", "&locale=de", "&appearance=light", wanted};
    for (const QString& place : worstToBest) {
        // The place itself serves as the picture's content, so the body of a reply names the
        // screen that was chosen.
        upload(screen + place, place.toUtf8());
        EXPECT_EQ(get(screen + wanted).body, place.toUtf8());
    }
    // An empty locale counts as none, so this request finds the screen stored with "&locale=".
    EXPECT_EQ(get(screen).body, "&locale=");
    EXPECT_EQ(jsonOf(get("/api/has-screen?set=s&page=up&os=ios" + wanted)), R"({"exists": true})"_json);
    EXPECT_EQ(get("/api/screen?set=s&page=up").status, 404) << "the platform is Android unless it is named";
}

TEST_F(ScreenRoutes, AnUploadReplacesTheScreenOfAnyType)
{
    const QString screen = "/api/screen?set=s&page=up&os=ios&locale=en";
    // Parameters after the type are ignored. "image/jpg" is not taken for JPEG: it is stored and
    // served as PNG.
    const std::tuple<QString, QString, QString> cases[] = {
        {"image/png", "png", "image/png"},
        {"image/jpeg; q=1", "jpg", "image/jpeg"},
        {"image/webp", "webp", "image/webp"},
        {"image/jpg", "png", "image/png"},
    };
    for (const auto& [sent, extension, served] : cases) {
        upload(screen, "picture", sent);
        // Exactly one file may remain. The extension changes with the type, so writing the new
        // file does not by itself replace the old one.
        EXPECT_EQ(sharedScreens(), QStringList{"s-up-ios-en." + extension});
        EXPECT_EQ(get(screen).mime, served);
    }
    EXPECT_EQ(get(screen).headers.value("Cache-Control"), "no-cache");
}

TEST_F(ScreenRoutes, ARefusedOrFailedUploadKeepsTheOldScreen)
{
    const QString screen = "/api/screen?set=s&page=up&os=ios";
    upload(screen, "old");
    EXPECT_TRUE(isRefusal(send("POST", screen, {}, "image/png"), 400, "Empty image"));

    // A folder with the name of the new file makes the write fail. The old PNG must still be
    // there, so it may not be removed before the new file is in place.
    files::makeFolder(options.library.screens() + "/s-up-ios.jpg");
    EXPECT_EQ(send("POST", screen, "new", "image/jpeg").status, 500);
    EXPECT_EQ(get(screen).body, "old");
}

TEST_F(ScreenRoutes, DeletesTheAppearancesOwnScreenAndThenTheSharedOne)
{
    const QString screen = "/api/screen?set=s&page=up&os=ios";
    upload(screen, "shared");
    upload(screen + "&appearance=dark", "dark");

    send("DELETE", screen + "&appearance=dark");
    EXPECT_EQ(get(screen + "&appearance=dark").body, "shared");
    // The dark screen is already gone, so the same request now removes the shared one that was
    // shown in its stead. A further DELETE finds nothing and still succeeds.
    send("DELETE", screen + "&appearance=dark");
    EXPECT_EQ(get(screen + "&appearance=dark").status, 404);
    EXPECT_EQ(jsonOf(send("DELETE", screen)), R"({"ok": true})"_json);

    files::makeFolder(options.library.screens() + "/s-up-ios.png");
    EXPECT_EQ(send("DELETE", screen).status, 500) << "a screen that stays must not be reported as removed";
}

TEST_F(ScreenRoutes, ListsEachFileUnderThePageThatItBelongsTo)
{
    storeSet("t", {{"a", "A", "upload"}, {"a-b", "B", "upload"}});
    upload("/api/screen?set=t&page=a&os=android&locale=pt-BR&appearance=dark", "picture");
    // Only the first belongs in the list: "a-b" is a page, so the name is not read as page "a",
    // and the extension's case does not matter. The others have an unknown platform, type or page,
    // or belong to another set.
    for (const char* name : {"t-a-b-ios.PNG", "t-a-web.png", "t-a-ios.gif", "t-gone-ios.png", "s-a-ios.png"})
        files::write(options.library.screens() + u'/' + name, "picture");

    EXPECT_EQ(jsonOf(get("/api/screens?set=t")), R"({"screens": [
        {"page": "a-b", "os": "ios", "locale": null, "appearance": null},
        {"page": "a", "os": "android", "locale": "pt-BR", "appearance": "dark"}]})"_json);
}

TEST_F(ScreenRoutes, ARemovedPageTakesItsScreensAlong)
{
    storeSet("t", {{"a", "A", "upload"}, {"b", "B", "upload"}, {"c", "C", "upload"}, {"c-d", "D", "upload"}});
    // Every screen of "a" has finished its upload when the page goes.
    for (const char* place : {"os=ios", "os=android&locale=de", "os=ios&appearance=dark"})
        upload(QString("/api/screen?set=t&page=a&") + place, "picture");
    for (const char* page : {"b", "c", "c-d"})
        upload(QString("/api/screen?set=t&os=ios&page=") + page, "picture");

    // The new list leaves out "a" and "c". All of a's files must go, whatever their platform,
    // language or appearance.
    ASSERT_EQ(post("/api/pages?set=t", R"({"pages": [{"id": "b", "source": "upload"},
                                                     {"id": "c-d", "source": "upload"}]})"_json)
                  .status,
              200);
    QStringList left;
    for (const char* folder : {"", "/light", "/dark"})
        left += QDir(options.library.screens() + folder).entryList(QDir::Files);
    left.sort();
    // The name of "c"'s screen could as well be one of "c-d", so it stays.
    EXPECT_EQ(left, (QStringList{"t-b-ios.png", "t-c-d-ios.png", "t-c-ios.png"}));
}

TEST_F(ScreenRoutes, NamesThatLeaveTheFolderTouchNoFile)
{
    const QString outside = options.library.root + "/x-up-ios.png";
    files::write(outside, "outside");
    // A separator in the set, one in the page, a parent folder as the language, and a zero byte.
    // Reading finds nothing, while anything that would write or delete is refused.
    for (const QString query : {"set=../x&page=up&os=ios", "page=a/b", "page=up&locale=..", "page=up&set=a%00"}) {
        SCOPED_TRACE(query.toStdString());
        EXPECT_EQ(get("/api/screen?" + query).status, 404);
        EXPECT_EQ(send("POST", "/api/screen?" + query, "picture").status, 400);
        EXPECT_EQ(send("DELETE", "/api/screen?" + query).status, 400);
        EXPECT_EQ(post("/api/screen-html?" + query, R"({"html": "x"})"_json).status, 400);
    }
    EXPECT_EQ(files::read(outside), "outside");
    EXPECT_EQ(sharedScreens(), QStringList());
}

TEST_F(ScreenRoutes, DrawsHtmlAsAnOpaqueScreenOfTheDevicesSize)
{
    EXPECT_TRUE(isRefusal(post("/api/screen-html", R"({"html": "x"})"_json), 400, "Need page and html"));
    EXPECT_TRUE(isRefusal(post("/api/screen-html?page=a", R"({"html": " \n"})"_json), 400, "Need page and html"));

    // "iOS" is not the platform "ios", so the screen is drawn and stored for Android, which is
    // where it is looked for below.
    const Response reply
        = post("/api/screen-html?set=s&page=drawn&os=iOS", R"({"html": "<body style='background:#0f0'>"})"_json);
    EXPECT_EQ(jsonOf(reply), R"({"ok": true, "width": 1236, "height": 2745})"_json);

    const QImage screen = image("/api/screen?set=s&page=drawn&os=android");
    EXPECT_EQ(screen.size(), QSize(1236, 2745));
    EXPECT_FALSE(screen.hasAlphaChannel());
    // The last pixel at the bottom right shows that the drawing fills the whole size, not just the
    // part that the body's content needs.
    EXPECT_EQ(screen.pixelColor(1235, 2744), QColor(Qt::green));
}

} // namespace
