/*
 * Exercises the ZIP export of a page set against the single-page composite route, over a backend
 * that the fixture runs. The tests store a set, post texts, order or styles to it, then compare
 * the archive's entries with what the composite route gives for the same page and locale. That
 * route is therefore the yardstick: names, order and pictures in the archive have to agree with
 * it. The last two tests cover refusals, one for a language and one for a page file that can't be
 * read.
 */
#include "Local/PageTest.h"
#include "Support/Files.h"
#include "support/TestPictures.h"
#include "support/Unzip.h"

namespace {

using ExportRoute = PageTest;

// The expected entries are a list of pairs, so their order counts as well as their names and
// bytes. The order is posted for German alone, so English keeps the order in which the pages were
// stored.
TEST_F(ExportRoute, PacksEachLanguagesPagesInItsOwnOrder)
{
    // In the archive the slash and the backslash each become an underscore, so this id yields
    // "02-.._b_c.png" in English and "01-.._b_c.png" in German, and no entry climbs out of its
    // folder.
    const QString odd = "../b\\c";
    storeSet("t", {{"a", "A", "upload"}, {odd, "B", "upload"}});
    // The set has no page "gone", which gets no entry and no number: German has 01 for the odd
    // page, and the unlisted "a" follows as 02.
    post("/api/order?set=t", QJsonObject{{"de", QJsonArray{odd, "gone"}}});
    post("/api/texts?set=t", R"({"a": {"en": {"title": "Hello"}, "de": {"title": "Hallo"}}})"_json);

    const Response all = get("/api/download-all?set=t&os=ios");
    EXPECT_EQ(all.mime, "application/zip");
    EXPECT_EQ(all.headers.value("Content-Disposition"), R"(attachment; filename="t-ios-dark.zip")");

    const auto page = [&](const QString& id, const QString& locale) {
        return get("/composite?set=t&os=ios&page=" + QUrl::toPercentEncoding(id) + "&locale=" + locale).body;
    };
    // Were both languages' pictures equal, the comparison below could not tell a page in the wrong
    // folder.
    EXPECT_NE(page("a", "en"), page("a", "de"));
    EXPECT_TRUE(unzipped(all.body)
                == (ZipEntries{{"en/01-a.png", page("a", "en")},
                               {"en/02-.._b_c.png", page(odd, "en")},
                               {"de/01-.._b_c.png", page(odd, "de")},
                               {"de/02-a.png", page("a", "de")}}));

    // With one language asked for, its name moves from the folder into the archive's file name.
    const Response german = get("/api/download-all?set=t&os=ios&locale=de");
    EXPECT_EQ(german.headers.value("Content-Disposition"), R"(attachment; filename="t-de-ios-dark.zip")");
    EXPECT_TRUE(unzipped(german.body)
                == (ZipEntries{{"01-.._b_c.png", page(odd, "de")}, {"02-a.png", page("a", "de")}}));
}

TEST_F(ExportRoute, APageIsTheSamePictureHoweverItIsRenderedAndExported)
{
    // However many web views there are to draw the page at once.
    options.renderer.bands = 3;
    restart();
    storeSet("t", {{"a", "A", "upload"}}, {"en"});
    upload("/api/screen?set=t&page=a&os=ios", testPhotograph({1179, 2556}, "PNG"));
    // Pixels that once changed with the web views that drew them: a title below the cuts between them, and one
    // photograph drawn large and small.
    const QJsonValue photo = upload("/api/layer-asset?set=t", testPhotograph({4032, 3024}), "image/jpeg")["asset"];
    const auto layer = [&](const QString& id, int y, int width) {
        return QJsonObject{{"id", id}, {"kind", "image"}, {"asset", photo}, {"x", 310}, {"y", y}, {"w", width}};
    };
    post("/api/styles?set=t",
         QJsonObject{{"a",
                      QJsonObject{{"textPos", "bottom"},
                                  {"layers", QJsonArray{layer("l", 300, 620), layer("s", 1000, 120)}}}}});
    // Removes the rendered files, so that the next request has to draw the page instead of serving
    // a stored picture.
    const auto emptyCache = [&] {
        for (const QString& name : cachedFiles())
            QFile::remove(options.library.output() + u'/' + name);
    };

    const QString page = "/composite?set=t&page=a&os=ios&theme=dark&locale=en";
    const QImage first = image(page);
    for (const QString title : {"Plan your whole week", "Plan your whole week, at a glance"}) {
        post("/api/texts?set=t", QJsonObject{{"a", QJsonObject{{"en", QJsonObject{{"title", title}}}}}});
        const QImage edited = image(page);
        emptyCache();
        EXPECT_TRUE(image(page) == edited) << "drawn again";
        emptyCache();
        const ZipEntries exported = unzipped(get("/api/download-all?set=t&os=ios&locale=en").body);
        ASSERT_EQ(exported.size(), 1);
        EXPECT_TRUE(QImage::fromData(exported[0].second) == edited) << "exported";
    }
    // The title must show in the picture, or the equalities above would hold for a renderer that
    // ignores it.
    EXPECT_FALSE(image(page) == first);
}

TEST_F(ExportRoute, RefusesALanguageThatTheSetLacks)
{
    // An empty locale is refused like an unknown one. Leaving the parameter out is another matter,
    // and exports all the set's languages, as the first test shows.
    for (const QString locale : {"fr", ""}) {
        const Response reply = get("/api/download-all?set=s&locale=" + locale);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(reply.body, "Unknown locale for this set");
    }
}

TEST_F(ExportRoute, APageThatCannotBeReadFailsTheExport)
{
    // The page's file gets a fixed name that a folder already holds, so it can be neither written
    // nor read as a file.
    replaceInScript("compositeName", R"(() => "page.png")");
    files::makeFolder(options.library.output() + "/page.png");
    for (const QString address : {"/api/download-all?set=s", "/composite?set=s&page=up"}) {
        const Response reply = get(address);
        EXPECT_EQ(reply.status, 500);
        EXPECT_EQ(reply.body, "Render failed");
    }
}

} // namespace
