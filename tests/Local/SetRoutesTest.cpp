/*
 * Checks how sets are created, changed, deleted and duplicated, together with the pages, documents
 * and pictures that belong to them. Requests make the change; the database and the list of picture
 * files show what it did. Since a set's files are known by the id in their names, several tests
 * use ids that begin alike. The last ones cover copies that fail, are cut short or are still
 * running.
 */
#include "Local/LibraryTest.h"
#include "Local/PageTest.h"
#include "Support/Files.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

class SetRoutes : public LibraryTest {
protected:
    // Takes the raw body, so that a test can leave a key out or send it as null, which mean
    // different things here.
    Response patch(const QByteArray& body) { return send("PATCH", "/api/sets", body); }
    QJsonArray sets() { return jsonOf(get("/api/sets")).toArray(); }
};

TEST_F(SetRoutes, CreatesASetWithAnIdFromItsNameAndLanguagesInStoreOrder)
{
    // The id is the name in lower case with hyphens, then 13 digits. "../" leaves no usable
    // letters and becomes "set"; a name that is no text becomes "untitled". Unknown and repeated
    // languages are dropped, but one entry that is no text voids the whole list, as does having
    // none left.
    const std::tuple<QByteArray, std::string, QJsonValue> cases[] = {
        {"", "untitled-[0-9]{13}", QJsonValue()},
        {R"({"name": " My Set!", "locales": ["fr", "xx", "en", "fr"]})", "my-set-[0-9]{13}", QJsonArray{"en", "fr"}},
        {R"({"name": "../", "locales": ["xx"]})", "set-[0-9]{13}", QJsonValue()},
        {R"({"name": 7, "locales": ["en", 1]})", "untitled-[0-9]{13}", QJsonValue()},
    };
    for (const auto& [body, id, locales] : cases) {
        const QJsonValue set = jsonOf(send("POST", "/api/sets", body));
        EXPECT_THAT(set["id"].toString().toStdString(), MatchesRegex(id));
        EXPECT_EQ(set["locales"], locales);
        EXPECT_EQ(sets().last(), set);
    }

    // An empty body was accepted above as a set without details; a broken one is refused.
    EXPECT_TRUE(isRefusal(send("POST", "/api/sets", "{"), 400, "Bad JSON body"));
    EXPECT_EQ(post("/api/sets", R"({"appId": "9"})"_json).body, "Database error: FOREIGN KEY constraint failed");
    // Still the four from the cases: neither refused request left a set behind.
    EXPECT_EQ(sets().size(), 4);
}

TEST_F(SetRoutes, PatchChangesOnlyTheKeysThatItNames)
{
    // The app has to exist before a set may refer to it; otherwise the foreign key refuses the
    // set.
    database().saveApp({"1"});
    database().insertSet({"a", "A", "1", QStringList{"de"}});
    database().savePages("a", {{"p", "P", "upload"}});
    database().insertSet({"b", "B"});

    // An empty name is a value and is stored, while the app and the languages, which the body does
    // not mention, stay.
    EXPECT_EQ(jsonOf(patch(R"({"id": "a", "name": ""})"))["set"],
              R"({"id": "a", "name": "", "appId": "1", "locales": ["de"]})"_json);
    // Null takes the app away, and an empty list of languages is stored as none.
    patch(R"({"id": "a", "appId": null, "locales": []})");
    EXPECT_EQ(sets().first(), R"({"id": "a", "name": "", "appId": null, "locales": null})"_json);
    EXPECT_EQ(database().pages("a").size(), 1);
    EXPECT_TRUE(isRefusal(patch(R"({"id": "c"})"), 200, "Unknown set"));
}

TEST_F(SetRoutes, DeleteTakesTheSetsOwnRowsAndFilesOnly)
{
    database().savePages("default", {{"p", "P", "upload"}});
    send("POST", "/api/texts", "[1]");
    // This id begins with "default-", as the files of "default" do, so deleting by that beginning
    // alone would take its pictures too.
    database().insertSet({"default-copy-1", "Copy"});
    for (const QString set : {"default", "default-copy-1"}) {
        for (const QString path : {"backgrounds/%1-p-ios.png", "screens/dark/%1-p-ios.png", "overlays/layers/%1/x.png"})
            addFile("library/" + path.arg(set));
    }
    addFile("library/overlays/sticker-packs/x.png");

    // The first three name no set: they succeed without effect, and neither "sticker-packs" nor a
    // folder above may suffer. Only "default" removes something, which leaves one set that cannot
    // be deleted.
    for (const QString id : {"", "..", "sticker", "default"})
        EXPECT_EQ(send("DELETE", "/api/sets?id=" + id).status, 200);
    EXPECT_TRUE(isRefusal(send("DELETE", "/api/sets?id=default-copy-1"), 400, "Cannot delete last set"));

    EXPECT_TRUE(database().pages("default").isEmpty());
    EXPECT_EQ(get("/api/texts").body, "{}");
    EXPECT_THAT(pictures(),
                ElementsAre("backgrounds/default-copy-1-p-ios.png", "overlays/layers/default-copy-1/x.png",
                            "overlays/sticker-packs/x.png", "screens/dark/default-copy-1-p-ios.png"));
}

TEST_F(SetRoutes, DuplicateCopiesPagesDocumentsAndTheFilesOfThosePages)
{
    database().insertSet({"s", "Spring", {}, QStringList{"de"}});
    database().savePages("s", {{"p", "P", "upload"}, {"gone", "Gone", "builtin"}});
    // The spacing and the final zero of 1.50 would be lost if the text were parsed and written
    // anew, so the comparison below proves an exact copy.
    send("POST", "/api/styles?set=s", R"({ "p": 1.50 })");
    for (const QString path :
         {"overlays/s-p-ios.png", "overlays/layers/s/x.png", "screens/light/s-p-ios-de.jpg", "screens/s-gone-ios.png"})
        addFile("library/" + path);

    // A blank name counts as none, and the copy is named after its source.
    const QJsonValue copy = jsonOf(post("/api/sets/duplicate", R"({"from": "s", "name": " "})"_json));
    const QString id = copy["id"].toString();
    EXPECT_EQ(copy["name"], "Spring copy");
    EXPECT_EQ(copy["locales"], QJsonArray{"de"});
    // The built-in page is not among the copy's pages, and its screen is not copied either.
    EXPECT_EQ(database().pages(id).size(), 1);
    EXPECT_EQ(get("/api/styles?set=" + id).body, R"({ "p": 1.50 })");
    EXPECT_THAT(pictures().filter(id),
                ElementsAre("overlays/layers/" + id + "/x.png", "overlays/" + id + "-p-ios.png",
                            "screens/light/" + id + "-p-ios-de.jpg"));
    EXPECT_TRUE(isRefusal(post("/api/sets/duplicate", R"({"from": "t"})"_json), 404, "Unknown set"));
}

TEST_F(SetRoutes, AFailedDuplicateLeavesNothingBehind)
{
    database().savePages("s", {{"p", "P", "upload"}});
    addFile("library/backgrounds/s-p-ios.png");
    // The name of this one's copy is too long for the file system.
    const QString uncopyable = "library/screens/s-p-" + QString(238, u'x') + ".png";
    addFile(uncopyable);
    EXPECT_EQ(post("/api/sets/duplicate", R"({"from": "s"})"_json).status, 500);
    // Taken away so that the second attempt can fail only by the trigger.
    files::remove(folder.filePath(uncopyable));

    execute("CREATE TRIGGER broken BEFORE INSERT ON set_order BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_EQ(post("/api/sets/duplicate", R"({"from": "s"})"_json).body, "Database error: full");
    EXPECT_EQ(sets().size(), 1);
    // The background could be copied in both attempts, so its copies must have been removed again.
    EXPECT_THAT(pictures(), ElementsAre("backgrounds/s-p-ios.png"));
}

TEST_F(SetRoutes, ACopyThatWasCutShortIsFinishedAtTheNextStartOrNamedIncomplete)
{
    database().insertSet({"s", "Spring"});
    database().savePages("s", {{"p", "P", "upload"}});
    addFile("library/screens/s-p-ios.png");
    // As a process leaves them that dies in the copies: rows in, pictures missing.
    for (const QString& copy : {"s-copy", "orphan-copy"}) {
        database().insertSet({copy, copy});
        database().savePages(copy, {{"p", "P", "upload"}});
        // A row in set_copies marks a copy as unfinished and names its source. "gone" is no set,
        // so the second copy can never be completed.
        execute("INSERT INTO set_copies (set_id, from_id) VALUES ('" + copy.toUtf8() + "', '"
                + (copy == "s-copy" ? "s" : "gone") + "')");
    }

    restart();
    EXPECT_EQ(get("/api/config").status, 200);
    EXPECT_THAT(pictures(), ElementsAre("screens/s-copy-p-ios.png", "screens/s-p-ios.png"));
    QStringList names;
    for (const QJsonValue& set : sets())
        names.append(set["name"].toString());
    // The copy with a source gets its missing screen and keeps its name. The other stays, marked
    // as incomplete, and neither is left on the list of unfinished copies, so no later start tries
    // again.
    EXPECT_THAT(names, ElementsAre("Spring", "s-copy", "orphan-copy (incomplete)"));
    EXPECT_TRUE(database().unfinishedCopies().isEmpty());
}

TEST_F(SetRoutes, OtherRequestsAreAnsweredWhileTheCopyOfALargeSetRuns)
{
    database().savePages("s", {{"p", "P", "upload"}});
    // 160 pictures of 1 MB make the copy last long enough to be observed midway.
    constexpr int count = 160;
    const QByteArray picture(1 << 20, 'x');
    for (int index = 0; index < count; ++index)
        files::write(options.library.backgrounds() + QString("/s-p-%1.png").arg(index), picture);
    const auto copied = [&] {
        // The sources are named "s-p-…", so the pattern counts only the copy's pictures that
        // already have their final extension.
        return files::namesIn(options.library.backgrounds()).filter(QRegularExpression("^s-copy-.*png$")).size();
    };

    const QUrl address(LocalBackend::baseURL.toString() + "/api/sets/duplicate");
    // The task is kept and not awaited, so the test can send other requests while it runs.
    QCoro::Task<Response> duplicate = carrier().send(Request::fromUrl(address, "POST", R"({"from": "s"})", {}));
    ASSERT_TRUE(eventually([&] { return copied() > 0; }));
    // The copy is listed as soon as its id is taken, and the list does not wait for its pictures.
    EXPECT_EQ(jsonOf(get("/api/sets")).toArray().size(), 2);
    // Some pictures are still missing after the list has been answered, so that reply did not wait
    // for the end of the copy.
    EXPECT_LT(copied(), count);
    EXPECT_EQ(await(std::move(duplicate)).status, 200);
    EXPECT_EQ(copied(), count);
}

} // namespace
