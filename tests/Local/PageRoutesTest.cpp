/*
 * Exercises the routes for a set's pages, its three JSON documents and its screen texts, with the
 * small catalog of the test script. Tests post through the routes, then compare the reply with the
 * rows that a second connection reads. Rows that a save would refuse or change are put in through
 * that connection first. No set "s" exists at the start, and the first save or post to it is
 * accepted all the same.
 */
#include "Local/LibraryTest.h"
#include "Local/PageTest.h"

namespace {

class PageRoutes : public LibraryTest {
protected:
    Response save(const QByteArray& pages) { return send("POST", "/api/pages?set=s", "{\"pages\": " + pages + '}'); }

    QStringList storedPages()
    {
        QStringList pages;
        for (const PageRow& page : database().pages("s"))
            pages.append(page.id + u' ' + page.source);
        return pages;
    }
};

TEST_F(PageRoutes, RefusesTheWholeListAtItsFirstBadEntry)
{
    // A page without a label gets its id as label. The id "home" is free to use here because the
    // source is not built-in.
    EXPECT_EQ(jsonOf(save(R"([{"id": "home", "source": "html"}])")),
              R"({"ok": true, "pages": [{"id": "home", "label": "home", "source": "html"}]})"_json);

    // The order of the checks decides the message. The second "a" has no source and is no catalog
    // page, yet it is reported as a duplicate. "gone" is reported as unknown before the app is
    // looked at. "video" wins over the empty entry after it.
    const std::pair<QByteArray, QString> cases[] = {
        {"[]", "A set needs at least one page"},
        {R"([{"id": "a", "source": "html"}, 1])", "A set needs at least one page"},
        {R"([{"label": "A"}])", "Duplicate or missing page id: "},
        {R"([{"id": "a", "source": "upload"}, {"id": "a"}])", "Duplicate or missing page id: a"},
        {R"([{"id": "home", "builtinId": "gone"}])", "Unknown built-in page: gone"},
        {R"([{"id": "home"}])", "Built-in screens are Sample’s — this set isn’t filed under it"},
        {R"([{"id": "a", "source": "video"}, {}])", "Unknown page source: video"},
    };
    for (const auto& [pages, message] : cases)
        EXPECT_TRUE(isRefusal(save(pages), 400, message));
    // Some refused lists begin with a good entry, so this shows that nothing is stored before the
    // whole list has passed.
    EXPECT_EQ(storedPages(), QStringList{"home html"});
}

TEST_F(PageRoutes, OnlyTheirOwnAppAddsBuiltInPagesButAnySetKeepsThem)
{
    database().saveApp({"1"});
    database().insertSet({"s", "S", "1"});
    EXPECT_EQ(save(R"([{"id": "home"}, {"id": "b", "builtinId": "stats"}])").status, 200);

    // With its app deleted, the set could not add these pages anew, but those it already has may
    // still be moved and renamed.
    database().deleteApp("1");
    EXPECT_EQ(save(R"([{"id": "b", "builtinId": "stats", "label": "Moved"}, {"id": "home"}])").status, 200);
    EXPECT_EQ(jsonOf(get("/api/pages?set=s"))["pages"][0],
              R"({"id": "b", "label": "Moved", "source": "builtin", "builtinId": "stats"})"_json);
}

TEST_F(PageRoutes, PagesThatTheCatalogHidesSurviveASave)
{
    // The catalog knows only "home" and "stats", so "gone" and "reused" stand for built-in pages
    // that it no longer shows.
    database().savePages("s", {{"gone", "", "builtin"}, {"reused", "", "builtin"}, {"home", "", "builtin"}});
    EXPECT_EQ(jsonOf(save(R"([{"id": "reused", "source": "upload"}])"))["pages"].toArray().size(), 1);
    // "reused" was taken over by the upload, and "gone" was kept behind the saved pages. "home" is
    // deleted, since the catalog shows it and the list left it out.
    EXPECT_EQ(storedPages(), (QStringList{"reused upload", "gone builtin"}));
}

TEST_F(PageRoutes, DocumentsAreKeptByteForByte)
{
    const QStringList routes{"/api/texts", "/api/styles", "/api/order"};
    // The odd spacing, the 1.50 and the unescaped é would not all survive parsing and writing
    // anew.
    const auto documentOf = [](const QString& route) { return "{ \"z\": 1.50,\n\"é\": \"" + route.toUtf8() + "\" } "; };
    for (const QString& route : routes) {
        EXPECT_EQ(get(route).body, "{}");
        send("POST", route, documentOf(route));
        // JSON forbids each of these: an unclosed object, a number without a digit before its
        // point, and a raw tab in a string. They are sent after the good document, which must
        // still be there after the restart.
        for (const QByteArray body : {"{", R"({"z": .5})", "{\"\t\": 1}"})
            EXPECT_TRUE(isRefusal(send("POST", route, body), 400, "Bad JSON body")) << body.toStdString();
    }
    restart();
    for (const QString& route : routes)
        EXPECT_EQ(get(route + "?set=default").body, documentOf(route));

    send("POST", "/api/texts?set=", "");
    // An empty "set" names a set of its own with an empty id, while leaving the parameter out
    // means "default".
    EXPECT_EQ(get("/api/texts?set=").body, "{}");
    EXPECT_EQ(jsonOf(get("/api/sets")), R"([{"id": "default", "name": "Default", "appId": null, "locales": null},
                                            {"id": "", "name": "", "appId": null, "locales": null}])"_json);
}

TEST_F(PageRoutes, ADocumentThatWouldTakeManyTimesItsSizeIsRefusedUnread)
{
    // 2000 groups of 1000 nested arrays make two million arrays in about 4 MB of text.
    const QByteArray nested = '[' + (QByteArray(1000, '[') + QByteArray(1000, ']') + ',').repeated(2000) + "0]";
    send("POST", "/api/styles?set=s", "{}");
    const Response reply = send("POST", "/api/styles?set=s", nested);
    EXPECT_TRUE(isRefusal(reply, 413, "The JSON body has too many arrays and objects to be read."));
    EXPECT_EQ(get("/api/styles?set=s").body, "{}");
}

TEST_F(PageRoutes, ScreenTextsComeFromTheBuiltInPageAndOverridesFromTheSetsPage)
{
    database().savePages("s", {{"b", "", "builtin", "stats"}, {"home", "", "upload"}});
    // The texts are filed under the set's page "b", though the script is asked for "stats". The
    // request below says "iOS", which reaches the script as "android".
    send("POST", "/api/texts?set=s", R"({"b": {"de": {"screen": {"k": "v"}}, "en": {"screen": {"k": "v", "n": 1}}}})");

    // The script's entries are the arguments that it got.
    EXPECT_EQ(jsonOf(get("/api/screen-texts?set=s&page=b&locale=de&os=iOS&theme=light")),
              R"({"entries": [{"page": "stats", "locale": "de", "os": "android", "theme": "light"}],
                  "overrides": {"k": "v"}})"_json);
    EXPECT_EQ(jsonOf(get("/api/screen-texts?set=s&page=b"))["overrides"], QJsonObject());
    EXPECT_EQ(jsonOf(get("/api/screen-texts"))["entries"][0]["page"], "home");
    // Here "home" is an upload despite its id, so it has no texts of the script. An unknown page
    // gets the same empty answer and no error.
    for (const QString page : {"home", "unknown"})
        EXPECT_EQ(jsonOf(get("/api/screen-texts?set=s&page=" + page)), R"({"entries": [], "overrides": {}})"_json);
}

} // namespace
