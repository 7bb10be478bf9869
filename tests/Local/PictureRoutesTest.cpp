/*
 * Covers the routes that keep pictures as files, and those that serve the core folder's fonts and
 * patterns. Tests create files by posting or with addFile, then check the served bytes and type
 * and list what is left in the library. As addFile writes a file's own name into it, a reply's
 * body tells which file was served.
 */
#include "Local/LibraryTest.h"
#include "Local/PageTest.h"

using testing::ElementsAre;

namespace {

using PictureRoutes = LibraryTest;

TEST_F(PictureRoutes, APageHasOneBackgroundAndOneOverlay)
{
    const QString page = "?set=s&page=p&os=ios";
    for (const QString kind : {"background", "overlay"}) {
        const QString address = "/api/" + kind + page;
        // The type is matched by case: "IMAGE/JPEG" is not recognised and the file is named .png.
        // The second upload's type is recognised despite its leading space and its parameter.
        send("POST", address, "first", "IMAGE/JPEG");
        EXPECT_THAT(pictures(), ElementsAre(kind + "s/s-p-ios.png"));
        send("POST", address, "\x89PNG", " image/jpg; q=1");
        // The new name has another extension and so does not overwrite the old file, which has to
        // be removed for the page to keep one picture.
        EXPECT_THAT(pictures(), ElementsAre(kind + "s/s-p-ios.jpg"));

        const Response picture = get(address);
        EXPECT_EQ(picture.body, "\x89PNG");
        EXPECT_EQ(picture.mime, "image/png") << "the content counts, not the name";
        EXPECT_EQ(picture.headers["Cache-Control"], "no-store");
        EXPECT_EQ(jsonOf(get("/api/has-" + kind + page))["exists"], true);

        send("DELETE", address);
        EXPECT_EQ(jsonOf(get("/api/has-" + kind + page))["exists"], false);
        EXPECT_EQ(get(address).status, 404);
    }
}

TEST_F(PictureRoutes, TheDefaultSetFallsBackToNamesWithoutASet)
{
    addFile("library/backgrounds/default-home-android.png");
    addFile("library/backgrounds/home-android.webp");
    EXPECT_EQ(get("/api/background?set=other").status, 404);
    // Each DELETE removes the file that was just served and uncovers the next: first the name with
    // the set, then the one without it. In the last round nothing is left, and DELETE still
    // answers 200.
    for (const QByteArray content : {"default-home-android.png", "home-android.webp", "Not found"}) {
        EXPECT_EQ(get("/api/background").body, content);
        EXPECT_EQ(send("DELETE", "/api/background").status, 200);
    }
}

TEST_F(PictureRoutes, ARefusedOrFailedChangeKeepsTheOldPicture)
{
    send("POST", "/api/overlay", "old", "image/png");
    EXPECT_TRUE(isRefusal(send("POST", "/api/overlay", "", "image/png"), 400, "Empty image"));

    // This makes a folder with the very name that the new picture needs. The file inside keeps it
    // from being removed as an empty folder, so the upload must fail, and the old .png must
    // outlive that.
    addFile("library/overlays/default-home-android.webp/in-the-way");
    EXPECT_EQ(send("POST", "/api/overlay", "new", "image/webp").status, 500);
    EXPECT_EQ(get("/api/overlay").body, "old");

    EXPECT_EQ(send("DELETE", "/api/overlay").status, 500) << "what is in the way cannot be removed";
}

TEST_F(PictureRoutes, NoValueReachesOutsideTheFolder)
{
    // From the backgrounds folder, "set=../x" taken literally would lead to exactly this file.
    addFile("library/x-home-android.png");
    for (const QString query : {"set=../x", "page=..%2Fx", "os=..", "os=a%00"}) {
        EXPECT_EQ(get("/api/background?" + query).status, 404);
        EXPECT_EQ(send("POST", "/api/background?" + query, "new").status, 400);
        EXPECT_EQ(send("DELETE", "/api/background?" + query).status, 400);
    }
    EXPECT_THAT(pictures(), ElementsAre("x-home-android.png"));
}

TEST_F(PictureRoutes, AnAppIconIsNamedAfterItsContent)
{
    const QString prefix = "/api/tarnel/app-icon/";
    const QString stem = "ba7816bf8f01cfea414140de5dae2223";
    // "x/pjpeg" counts as JPEG although it is no image type, and the capitals again fall back to
    // .png.
    const std::pair<QString, QString> cases[] = {{"x/pjpeg", ".jpg"}, {"image/webp", ".webp"}, {"IMAGE/JPEG", ".png"}};
    for (const auto& [type, extension] : cases) {
        EXPECT_EQ(jsonOf(send("POST", "/api/tarnel/app-icon", "abc", type))["icon"], prefix + stem + extension);
        EXPECT_EQ(get(prefix + stem + extension).body, "abc");
    }
    EXPECT_EQ(get(prefix + stem + ".png").headers["Cache-Control"], "public, max-age=31536000, immutable");
    // The encoded slashes decode to a path, which is not followed even though it ends in the name
    // of a stored icon.
    EXPECT_EQ(get(prefix + "..%2Fapp-icons%2F" + stem + ".png").status, 404);
    EXPECT_TRUE(isRefusal(send("POST", "/api/tarnel/app-icon"), 400, "Empty image"));
}

TEST_F(PictureRoutes, OnlyTheAssetsThatTheCatalogListsAreServed)
{
    // The extension's case does not matter for the served type: ".WOFF2" still gives font/woff2.
    const std::pair<QString, QString> listed[] = {{"/fonts/Round.WOFF2", "font/woff2"},
                                                  {"/fonts/Other.otf", "application/octet-stream"},
                                                  {"/pattern/dots.svg", "image/svg+xml"}};
    for (const auto& [path, mime] : listed) {
        addFile("core/assets" + path);
        EXPECT_EQ(get(path).mime, mime);
    }

    // The file exists among the fonts, but the catalog lists that name as a pattern only.
    // "Absent.ttf" is the reverse, listed without a file, and the last path would lead to the
    // script itself.
    addFile("core/assets/fonts/dots.svg");
    for (const QString path : {"/fonts/dots.svg", "/fonts/Absent.ttf", "/fonts/", "/fonts/..%2F..%2Fcore.js"})
        EXPECT_EQ(get(path).status, 404) << qPrintable(path);
}

} // namespace
