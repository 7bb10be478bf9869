/*
 * Covers the client from the addresses it forms to the values and errors it gives back. The plain
 * tests pair it with `CannedCarrier`, which answers any request with one prepared reply, so that
 * odd statuses and bodies can be tried. The fixture tests send real requests to the backend
 * through an `InterceptingCarrier`, which can also hold them back, and read the stored state again
 * to see what a call changed. One test leaves the backend for a loopback server.
 */
#include "Net/APIClient.h"

#include "Support/JsonDecoding.h"
#include "support/BackendTest.h"
#include "support/InterceptingCarrier.h"
#include "support/LoopbackServer.h"
#include "support/TestPictures.h"

namespace {

/// Gives replies that the real backend cannot be made to give.
class CannedCarrier : public Carrier {
public:
    // Set before a request is made. It is copied out on each send, so one assignment serves
    // several calls in a row.
    Response reply;

    QCoro::Task<> open() override { co_return; }
    QCoro::Task<Response> send(Request) override { co_return std::as_const(reply); }
};

class APIClientTest : public BackendTest {
protected:
    // Fetches the configuration anew each time, so it shows what the backend has stored; an
    // unknown id makes `value` throw.
    KesmoSet stored(const QString& id) { return await(client.config()).findSet(id).value(); }

    // Must be declared before `client`, because members are initialised in this order and the
    // client is built from it.
    InterceptingCarrier wire{carrier()};
    APIClient client{wire};
};

} // namespace

TEST(APIClient, FormsAddressesThatKeepEveryCharacter)
{
    // A parameter without a value is left out of the address, while an empty one stays as "os=".
    // The keys come out sorted, whatever their order in the call.
    EXPECT_EQ(APIClient::url("/api/config", {{"set", std::nullopt}}).toString(), "drovik://local/api/config");
    EXPECT_EQ(APIClient::url("/api/warm", {{"set", "s1"}, {"os", ""}}).toString(),
              "drovik://local/api/warm?os=&set=s1");

    // Each of these characters has a meaning in an address: an unescaped "%41" would come back as
    // "A", and "#" or "&" would cut the value short.
    const QString awkward = "a&b=c+d %41#é?";
    const Request request = Request::fromUrl(APIClient::url("/" + awkward, {{"name", awkward}}));
    EXPECT_EQ(request.path, "/" + awkward);
    EXPECT_EQ(request.query, (Query{{"name", awkward}}));
}

TEST(APIClient, DescribesARefusalInWords)
{
    CannedCarrier carrier;
    APIClient client(carrier);
    // Status, body and the expected message. A body that is blank or not valid UTF-8 falls back to
    // the status number, plain text is trimmed, and a JSON body gives its "error". The 304 shows
    // that a redirect status counts as a failure too.
    const std::tuple<int, QByteArray, std::optional<QString>> cases[] = {
        {204, "", std::nullopt},
        {304, " \n", "The request failed (304)."},
        {404, "\xff\xfe", "The request failed (404)."},
        {500, "  Render failed \n", "Render failed"},
        {400, R"({"ok": false, "error": "Missing name"})", "Missing name"},
    };
    for (const auto& [status, body, message] : cases) {
        carrier.reply = {.status = status, .body = body};
        EXPECT_EQ(failureOf(client.send("GET", "/health")), message);
    }
    // Without the leading slash the path forms no usable address, so the prepared reply is not
    // what decides the message.
    EXPECT_EQ(failureOf(client.send("GET", "health")), "The library isn’t open.");
}

TEST(APIClient, ASuccessWithoutItsValueIsAFailure)
{
    CannedCarrier carrier;
    APIClient client(carrier);

    // An empty object with a success status: each call must notice that the value it promises is
    // absent and say so in its own words.
    carrier.reply = Response::json(QJsonObject());
    EXPECT_EQ(failureOf(client.lookupApp("")), "The App Store had nothing for that link.");
    EXPECT_EQ(failureOf(client.addUnlistedApp("", "", {})), "The app wasn’t added.");
    EXPECT_EQ(failureOf(client.linkApp("", "")), "The app wasn’t linked.");
    EXPECT_EQ(failureOf(client.uploadAppIcon("", "")), "The image wasn’t saved.");
    EXPECT_EQ(failureOf(client.renderLayerHTML("", "", 8, 8)), "No layer came back.");
    EXPECT_EQ(failureOf(client.placeSticker("", "", "")), "Sticker not found");
    // The body is no picture, so its text becomes the message.
    EXPECT_EQ(failureOf(client.downloadImage(APIClient::url("/composite"))), "{}");
    EXPECT_THROW(await(client.stickerItems("")), json::DecodingError);

    // With both a value and an error in the reply, `renderLayerHTML` goes by the asset, while the
    // calls below go by the error.
    carrier.reply = Response::ok({{"asset", "a.png"}, {"error", "Too late"}});
    EXPECT_EQ(await(client.renderLayerHTML("", "", 8, 8)), "a.png");
    EXPECT_EQ(failureOf(client.uploadLayerAsset("", "", "")), "Too late");
    EXPECT_EQ(failureOf(client.savePages("", {})), "Too late");
    EXPECT_EQ(failureOf(client.deleteApp("")), "Too late");

    carrier.reply = Response::json(QJsonValue::Null);
    EXPECT_THROW(await(client.saveOrder("", {})), json::DecodingError);
}

TEST_F(APIClientTest, UpdateSetKeepsClearsOrSetsEachValue)
{
    const QString appId = await(client.addUnlistedApp("Recipes", "", {}));
    const QString id = await(client.createSet("Launch", appId, QStringList{"de"})).id;

    // A field that is not named stays as it was. The second update names its fields but gives them
    // an empty optional, which clears them; hence the two levels of optional.
    await(client.updateSet(id, {.name = "Spring"}));
    EXPECT_EQ(stored(id), (KesmoSet{id, "Spring", appId, QStringList{"de"}}));
    await(client.updateSet(id, {.appId = std::optional<QString>(), .locales = std::optional<QStringList>()}));
    EXPECT_EQ(stored(id), (KesmoSet{id, "Spring"}));

    EXPECT_EQ(failureOf(client.updateSet("missing", {.name = "Spring"})), "Unknown set");
}

TEST_F(APIClientTest, UpdateAppReplacesAndClearsTheIcon)
{
    const QString id = await(client.addUnlistedApp("Recipes", "Ada", {}));
    const QString icon = await(client.uploadAppIcon(testPicture(), "image/png"));

    // Name and developer are not part of this update and must survive it.
    await(client.updateApp(id, {.icon = icon, .profile = {{"about", "Cooking"}}}));
    const AppSummary app = await(client.config()).findApp(id).value();
    EXPECT_EQ(std::tie(app.name, app.developer, app.about), std::tuple("Recipes", "Ada", "Cooking"));
    EXPECT_EQ(await(client.downloadImage(APIClient::url(app.icon))), testPicture());

    // Clearing wins even when an icon is given along with it.
    await(client.updateApp(id, {.icon = icon, .clearIcon = true}));
    EXPECT_EQ(await(client.config()).findApp(id)->icon, "");
}

TEST_F(APIClientTest, StoresAndRemovesThePicturesOfAPage)
{
    const QString set = await(client.createSet("Launch", {}, {})).id;
    await(client.savePages(set, {{"home", "Home"}}));
    const DeviceOS os = DeviceOS::ios;

    await(client.uploadScreen(set, "home", os, "de", ThemeName::light, testPicture(), "image/png"));
    await(client.uploadBackground(set, "home", os, testPicture(), "image/png"));
    // The slot list names page, system, language and theme, so it tells which of the possible
    // screens is stored. An overlay was not uploaded and must not be reported merely because a
    // background exists.
    EXPECT_EQ(await(client.screenSlots(set)), (QList<ScreenSlot>{{"home", "ios", "de", "light"}}));
    EXPECT_TRUE(await(client.hasScreen(set, "home", os, "de", ThemeName::light)));
    EXPECT_TRUE(await(client.hasBackground(set, "home", os)));
    EXPECT_FALSE(await(client.hasOverlay(set, "home", os)));

    await(client.deleteScreen(set, "home", os, "de", ThemeName::light));
    await(client.deleteBackground(set, "home", os));
    EXPECT_TRUE(await(client.screenSlots(set)).isEmpty());
    EXPECT_FALSE(await(client.hasBackground(set, "home", os)));
}

TEST_F(APIClientTest, PlacesAStickerFromAPack)
{
    await(client.addToPack("mine", "Star", testPicture(), "image/png"));
    // Both `last` calls rely on the added pack and its item standing at the end of their lists.
    const StickerPack pack = await(client.stickerPacks()).last();
    const StickerItem item = await(client.stickerItems(pack.id)).last();

    const QString asset = await(client.placeSticker("default", pack.id, item.file));
    // Placing a sticker makes it a layer asset of the set, so the returned name must load from the
    // set's own address.
    const QUrl url = APIClient::url("/api/layer-asset", {{"set", "default"}, {"asset", asset}});
    EXPECT_EQ(await(client.downloadImage(url)), testPicture());
}

TEST_F(APIClientTest, GivesUpAtTheTimeLimit)
{
    // The held request cannot be answered, so the limit of one millisecond is sure to run out
    // first.
    const auto held = wire.hold("GET /health");
    EXPECT_EQ(failureOf(client.download(APIClient::url("/health"), std::chrono::milliseconds(1))),
              "The request timed out.");
    // The abandoned request must still come to an end once it is released, and the test waits for
    // that before the fixture goes away.
    held.release();
    EXPECT_TRUE(eventually([&] { return wire.isIdle(); }));
}

TEST_F(APIClientTest, ReachesTheNetworkButNoLocalFile)
{
    LoopbackServer server;
    // Parameters after the type are cut off: "image/png; q=1" is reported as "image/png".
    const QUrl icon = server.serve("/icon", Response{.mime = "image/png; q=1", .body = "pixels"});
    const Download reply = await(client.download(icon));
    EXPECT_EQ(std::tie(reply.data, reply.mime), std::tuple("pixels", "image/png"));
    EXPECT_EQ(failureOf(client.download(server.serve("/gone", Response::text("Gone", 410)))), "Gone");

    server.close();
    // With the server closed the same address must fail, so an earlier success is not served
    // again. A file address must fail as well: downloads are for the network and the local scheme.
    EXPECT_TRUE(failureOf(client.download(icon)));
    EXPECT_TRUE(failureOf(client.download(QUrl::fromLocalFile(QDir().absoluteFilePath("README.md")))));
}
