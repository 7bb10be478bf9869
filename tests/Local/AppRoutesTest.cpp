#include "Local/AppStoreLookup.h"
#include "Local/LibraryTest.h"
#include "Local/PageTest.h"
#include "support/StandInStore.h"

namespace {

TEST(StoreLink, GivesTheIdThatEndsAPathSegment)
{
    // The first "/id" with digits counts, even with letters after them: "/id12x/id34y" gives 12,
    // not 34. A bare number passes once trimmed, but "id42" has no slash before it, and digits of
    // another script are refused.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"https://store.test/app/id3-editor/id123456", "123456"},
        {"https://store.test/app/id3-editor/id123456?l=de/id7", "123456"},
        {"https://store.test/app/id12x/id34y", "12"},
        {" 42\t", "42"},
        {"id42", std::nullopt},
        {"٤٢", std::nullopt},
    };
    for (const auto& [link, id] : cases)
        EXPECT_EQ(AppStoreLookup::appId(link), id) << qPrintable(link);
}

class AppRoutes : public LibraryTest {
protected:
    // The body runs after the members are built, so the store already has its address.
    AppRoutes() { options.lookupAddress = store.lookupAddress(); }

    Response call(const QString& route, const QByteArray& body) { return send("POST", "/api/tarnel/" + route, body); }
    QJsonValue apps() { return jsonOf(get("/api/config"))["apps"]; }

    /// The unlisted app "u" with the set "s", and the listing "7" that it can be linked to.
    void prepareLink()
    {
        store.addApp("7", "Listed");
        database().saveApp({"u", R"({"name": "Mine", "unlisted": true, "profile": {"about": "A"}})"_json.toObject()});
        database().insertSet({"s", "S", "u"});
    }

    // A bare id serves as the link here, as in the cases of StoreLink.
    const QByteArray link = R"({"appId": "u", "url": "7"})";
    StandInStore store;
};

TEST_F(AppRoutes, LookupFlattensTheListingAndStoresNothing)
{
    // Several fields have an awkward type or value: the empty large artwork falls back to the
    // small one, a price in words becomes 0, the numeric genre id becomes text, genres that are no
    // list become an empty one, and a count of 1.5 becomes null.
    store.listings["7"] = R"({"artistName": "Studio", "artworkUrl100": "small", "artworkUrl512": "", "price": "free",
        "primaryGenreId": 6017, "trackContentRating": "4+", "features": ["iosUniversal"], "genres": "Games",
        "averageUserRatingForCurrentVersion": 4.5, "userRatingCountForCurrentVersion": 1.5})"_json.toObject();

    const QJsonObject info = jsonOf(call("lookup", R"({"url": "https://store.test/id7"})"))["info"].toObject();
    const QJsonObject expected = R"({"name": null, "developer": "Studio", "icon512": "small", "numericPrice": 0,
        "genreId": "6017", "isMadeForKids": true, "isUniversal": true, "genres": [], "description": "",
        "ratingCurrentVersion": 4.5, "ratingCountCurrentVersion": null})"_json.toObject();
    // The loop below compares eleven keys, so the size is what notices a key that is added or lost
    // elsewhere. A missing key gives an undefined value, which does not equal the expected null of
    // "name".
    EXPECT_EQ(info.size(), 32);
    for (const QString& key : expected.keys())
        EXPECT_EQ(info[key], expected[key]) << qPrintable(key);
    // value(0) gives an empty request when none came, so the comparison fails instead of reading
    // past the list.
    EXPECT_EQ(store.server.requests("/lookup").value(0).query,
              (Query{{"id", "7"}, {"country", "us"}, {"entity", "software"}}));
    EXPECT_EQ(apps(), QJsonArray());
}

TEST_F(AppRoutes, LookupTellsAnUnknownAppFromAFailingStore)
{
    const auto lookUp = [this] { return call("lookup", R"({"url": "7"})"); };
    EXPECT_TRUE(isRefusal(call("lookup", "{}"), 400, "Could not parse App ID from URL — expected …/id<number>"));
    EXPECT_TRUE(isRefusal(lookUp(), 404, "No App Store app with id 7"));

    store.server.serve("/lookup", Response::text("{}", 503));
    EXPECT_EQ(lookUp().body, "The App Store lookup failed (HTTP 503).");
    store.server.serve("/lookup", Response::text("<html>"));
    EXPECT_EQ(lookUp().status, 500);
    // The header announces 99 bytes and the body has two, so the reply ends before its stated
    // length.
    store.server.serve("/lookup", Response{.body = "{}", .headers = {{"Content-Length", "99"}}});
    EXPECT_EQ(lookUp().status, 500) << "the reply broke off";
    store.server.close();
    EXPECT_EQ(lookUp().body, "Connection refused");
}

TEST_F(AppRoutes, GivesUpOnASilentStoreAtItsOwnLimit)
{
    options.lookupLimit = std::chrono::milliseconds(200);
    prepareLink();
    // A paused store still takes the request but sends no answer, so only the limit of 200 ms can
    // end the wait.
    store.server.pause();
    EXPECT_EQ(call("lookup", R"({"url": "7"})").body, "The App Store didn’t answer.");
    EXPECT_EQ(call("apps/link", link).body, "The App Store didn’t answer.");
    EXPECT_EQ(apps()[0]["appId"], "u");
}

TEST_F(AppRoutes, SavedAppsAreSummarisedInTheOrderOfTheirFirstSave)
{
    // App "7" is stored first and saved again after "odd". It must keep its time of 5, its place
    // at the head of the list and its set, which replacing the row by a delete and an insert could
    // lose.
    database().saveApp({.appId = "7", .savedAt = 5});
    database().insertSet({"s", "S", "7"});
    // A name that is no text gives way to the id, and one entry that is no text empties the whole
    // list of screenshots.
    call("apps/save", R"({"appId": "odd", "info": {"name": 1, "screenshotUrls": ["a", 2]}})");
    call("apps/save", R"({"appId": "7", "info": {"name": "N", "icon": "i", "developer": "D", "trackViewUrl": "t",
        "screenshotUrls": ["a"], "profile": {"platforms": ["web"], "about": "A", "brandColor": "#fff"}}})");
    EXPECT_TRUE(isRefusal(call("apps/save", R"({"appId": 7})"), 400, "Missing appId"));

    EXPECT_EQ(apps(), R"([
        {"appId": "7", "name": "N", "icon": "i", "developer": "D", "screenshots": ["a"], "unlisted": false,
         "storeUrl": "t", "platforms": ["web"], "about": "A"},
        {"appId": "odd", "name": "odd", "icon": "", "developer": "", "screenshots": [], "unlisted": true}])"_json);
    EXPECT_EQ(database().app("7")->savedAt, 5);
    EXPECT_EQ(database().set("s")->appId, "7");

    call("apps/delete", R"({"appId": "7"})");
    EXPECT_EQ(apps().toArray().size(), 1);
    // The set outlives its app and only loses the reference to it.
    EXPECT_EQ(database().set("s").value().appId, std::nullopt);
}

TEST_F(AppRoutes, AnUnlistedAppIsAddedByNameWithACleanProfile)
{
    // "web" is dropped for an unlisted app and the second "android" is a duplicate, so two
    // platforms remain. The blank "about" and the unknown "other" vanish, and "audience" loses its
    // line break.
    const QJsonValue added = jsonOf(call("apps/unlisted", R"({"name": " Café Notes ", "profile":
        {"platforms": ["android", "web", "ios", "android"], "about": " \n", "audience": "All\n", "other": "x"}})"));
    // The "é" does not survive in the id, which ends in 13 digits.
    EXPECT_THAT(added["appId"].toString().toStdString(), testing::MatchesRegex("unlisted-caf-notes-[0-9]{13}"));
    EXPECT_EQ(QJsonValue(database().app(added["appId"].toString()).value().info),
              R"({"name": "Café Notes", "developer": "", "unlisted": true,
                  "profile": {"platforms": ["android", "ios"], "audience": "All"}})"_json);

    const QString flag = "🇩🇪";
    // One flag is a single visible character of four UTF-16 units. The limit of 600 counts visible
    // characters, so 601 flags lose exactly one and none is split. The name has no letter or digit
    // to build an id from, yet it is accepted.
    const QJsonObject wordy{{"name", "★"}, {"profile", QJsonObject{{"about", flag.repeated(601)}}}};
    EXPECT_EQ(jsonOf(post("/api/tarnel/apps/unlisted", wordy))["info"]["profile"]["about"], flag.repeated(600));
    EXPECT_TRUE(isRefusal(call("apps/unlisted", R"({"name": " "})"), 400, "Missing name"));
}

TEST_F(AppRoutes, UpdateChangesWhatTheStoreDoesNotOwn)
{
    database().saveApp({"u", {{"name", "Old"}}});
    database().saveApp({"7", {{"name", "Listed"}}});
    // The steps build on each other, so each expected object includes what the earlier ones left.
    // A foreign icon address is ignored while null removes the icon, and a null profile removes
    // the profile. For the listing "7", name and developer are ignored and only the profile is
    // taken.
    const std::pair<QByteArray, QJsonValue> steps[] = {
        {R"({"appId": "u", "name": " New ", "icon": "/api/tarnel/app-icon/a", "profile": {"about": "A"}})",
         R"({"name": "New", "icon": "/api/tarnel/app-icon/a", "profile": {"about": "A"}})"_json},
        {R"({"appId": "u", "icon": "https://elsewhere.test/b", "profile": null})",
         R"({"name": "New", "icon": "/api/tarnel/app-icon/a"})"_json},
        {R"({"appId": "u", "icon": null, "developer": " D "})", R"({"name": "New", "developer": "D"})"_json},
        {R"({"appId": "7", "name": "", "developer": "D", "profile": {"category": "C"}})",
         R"({"name": "Listed", "profile": {"category": "C"}})"_json},
    };
    for (const auto& [body, info] : steps)
        EXPECT_EQ(jsonOf(call("apps/update", body))["info"], info);

    EXPECT_TRUE(isRefusal(call("apps/update", R"({"appId": "u", "name": " "})"), 400, "The name can’t be empty"));
    EXPECT_TRUE(isRefusal(call("apps/update", R"({"appId": "v"})"), 404, "No such app"));
    EXPECT_EQ(apps()[0]["name"], "New");
}

TEST_F(AppRoutes, LinkingHandsProfileAndSetsToTheListing)
{
    prepareLink();
    // App "8" is both an app that is already listed and a target that is already taken.
    database().saveApp({"8"});
    // The order of the checks shows here: a bad link is refused even without an appId, and "8"
    // gives 409 although the store has no such listing, so that check comes before the lookup.
    const std::tuple<QByteArray, int, QString> refusals[] = {
        {R"({"url": "x"})", 400, "That doesn’t look like an App Store link — expected …/id<number>"},
        {R"({"appId": "v", "url": "7"})", 404, "No such app"},
        {R"({"appId": "8", "url": "8"})", 400, "This app is already on the App Store"},
        {R"({"appId": "u", "url": "8"})", 409, "That App Store app is already added — delete one of the two first"},
        {R"({"appId": "u", "url": "9"})", 502, "Couldn’t load that app from the App Store"},
    };
    for (const auto& [body, status, message] : refusals)
        EXPECT_TRUE(isRefusal(call("apps/link", body), status, message));

    EXPECT_EQ(jsonOf(call("apps/link", link))["appId"], "7");
    EXPECT_FALSE(database().app("u"));
    EXPECT_EQ(apps()[1]["name"], "Listed");
    EXPECT_EQ(apps()[1]["about"], "A");
    EXPECT_EQ(database().set("s")->appId, "7");
}

TEST_F(AppRoutes, ALinkThatFailsPartWayChangesNothing)
{
    prepareLink();
    // The trigger fails only the deletion of an app, so the checks below hold only if everything
    // else the link wrote is undone with it.
    execute("CREATE TRIGGER broken BEFORE DELETE ON apps BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_EQ(call("apps/link", link).body, "Database error: full");
    EXPECT_FALSE(database().app("7"));
    EXPECT_EQ(database().set("s")->appId, "u");
}

TEST_F(AppRoutes, ALinkDoesNotOverwriteAnAppThatWasAddedWhileTheStoreAnswered)
{
    prepareLink();
    store.server.pause();
    // The reply is not awaited yet, so the test can act while the link is held at the store.
    auto linking = carrier().send({.method = "POST", .path = "/api/tarnel/apps/link", .body = link});
    ASSERT_TRUE(eventually([&] { return !store.server.requests("/lookup").isEmpty(); }));

    // At this point the link has found "7" free and is waiting for the store. The save takes the
    // id in the meantime, so the link must look again after the reply and give 409.
    EXPECT_EQ(call("apps/save", R"({"appId": "7"})").status, 200);
    store.server.resume();
    EXPECT_EQ(await(std::move(linking)).status, 409);
}

TEST_F(AppRoutes, QuittingDoesNotWaitForASilentStore)
{
    prepareLink();
    store.server.pause();
    carrier().send({.method = "POST", .path = "/api/tarnel/apps/link", .body = link});
    ASSERT_TRUE(eventually([&] { return !store.server.requests("/lookup").isEmpty(); }));

    // The store resumes only after this call, so a shutdown that waited for its answer would be
    // held up here.
    restart();
    store.server.resume();
    EXPECT_EQ(apps()[0]["appId"], "u");
}

} // namespace
