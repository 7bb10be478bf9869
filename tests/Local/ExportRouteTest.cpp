#include "Local/PageTest.h"
#include "Support/Files.h"
#include "support/Unzip.h"

namespace {

using ExportRoute = PageTest;

TEST_F(ExportRoute, PacksEachLanguagesPagesInItsOwnOrder)
{
    const QString odd = "../b\\c";
    storeSet("t", {{"a", "A", "upload"}, {odd, "B", "upload"}});
    post("/api/order?set=t", QJsonObject{{"de", QJsonArray{odd, "gone"}}});
    post("/api/texts?set=t", R"({"a": {"en": {"title": "Hello"}, "de": {"title": "Hallo"}}})"_json);

    const Response all = get("/api/download-all?set=t&os=ios");
    EXPECT_EQ(all.mime, "application/zip");
    EXPECT_EQ(all.headers.value("Content-Disposition"), R"(attachment; filename="t-ios-dark.zip")");

    const auto page = [&](const QString& id, const QString& locale) {
        return get("/composite?set=t&os=ios&page=" + QUrl::toPercentEncoding(id) + "&locale=" + locale).body;
    };
    EXPECT_NE(page("a", "en"), page("a", "de"));
    EXPECT_TRUE(unzipped(all.body)
                == (ZipEntries{{"en/01-a.png", page("a", "en")},
                               {"en/02-.._b_c.png", page(odd, "en")},
                               {"de/01-.._b_c.png", page(odd, "de")},
                               {"de/02-a.png", page("a", "de")}}));

    const Response german = get("/api/download-all?set=t&os=ios&locale=de");
    EXPECT_EQ(german.headers.value("Content-Disposition"), R"(attachment; filename="t-de-ios-dark.zip")");
    EXPECT_TRUE(unzipped(german.body)
                == (ZipEntries{{"01-.._b_c.png", page(odd, "de")}, {"02-a.png", page("a", "de")}}));
}

TEST_F(ExportRoute, RefusesALanguageThatTheSetLacks)
{
    for (const QString locale : {"fr", ""}) {
        const Response reply = get("/api/download-all?set=s&locale=" + locale);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(reply.body, "Unknown locale for this set");
    }
}

TEST_F(ExportRoute, APageThatCannotBeReadFailsTheExport)
{
    replaceInScript("compositeName", R"(() => "page.png")");
    files::makeFolder(options.library.output() + "/page.png");
    for (const QString address : {"/api/download-all?set=s", "/composite?set=s&page=up"}) {
        const Response reply = get(address);
        EXPECT_EQ(reply.status, 500);
        EXPECT_EQ(reply.body, "Render failed");
    }
}

} // namespace
