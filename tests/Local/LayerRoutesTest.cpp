/*
 * Posts pictures and HTML to the layer routes of a running backend and reads the results back,
 * through the asset route or from the layer folder on disk. Both kinds of post answer with an
 * asset name, which a GET finds only together with the same set. The refusal tests send names and
 * sizes just past what is accepted.
 */
#include "Local/PageTest.h"
#include "Support/Files.h"

namespace {

using LayerRoutes = PageTest;

TEST_F(LayerRoutes, StoresAPictureOncePerSetUnderItsDigest)
{
    const QString asset = "ba7816bf8f01cfea414140de5dae2223.webp";
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(upload("/api/layer-asset?set=../s", "abc", "image/webp")["asset"], asset);
    // Each character of "../" has become an underscore, so the set's folder stays inside the
    // layers folder. The second upload of the same bytes added no file.
    EXPECT_EQ(files::namesIn(options.library.layers() + "/___s"), QStringList{asset});

    const Response served = get("/api/layer-asset?set=../s&asset=" + asset);
    EXPECT_EQ(served.body, "abc");
    EXPECT_EQ(served.headers.value("Cache-Control"), "public, max-age=31536000, immutable");
    EXPECT_EQ(get("/api/layer-asset?set=other&asset=" + asset).status, 404);
    EXPECT_TRUE(isRefusal(send("POST", "/api/layer-asset"), 400, "Empty image"));
}

TEST_F(LayerRoutes, ServesNoFileWhoseNameIsNotAnAssets)
{
    files::makeFolder(options.library.layerDir("s"));
    for (const QString name : {"0123456789ABCDEF.png", "0123456789abcde.png", "0123456789abcdef.gif",
                               "0123456789abcdef.png\n", "../0123456789abcdef.png"}) {
        // The file is really written under each bad name, so the 404 comes from the check of the
        // name and not from a missing file.
        files::write(options.library.layerDir("s") + u'/' + name, "picture");
        EXPECT_EQ(get("/api/layer-asset?set=s&asset=" + QUrl::toPercentEncoding(name)).status, 404)
            << name.toStdString();
    }
}

TEST_F(LayerRoutes, RefusesHtmlThatIsBlankOrOfAnImpossibleSize)
{
    const QJsonValue bodies = R"([
        {"html": " \n", "width": 8, "height": 8}, {"html": "x", "width": 7.9, "height": 8},
        {"html": "x", "width": 8, "height": 1401}, {"html": "x", "width": 1e300, "height": 8},
        {"html": "x", "width": "8", "height": 8}, []])"_json;
    for (const QJsonValue body : bodies.toArray())
        EXPECT_TRUE(
            isRefusal(post("/api/layer-html", body), 400, "Need html, and width and height between 8 and 1400"));
}

TEST_F(LayerRoutes, DrawsHtmlAtTwiceItsSizeOverTransparency)
{
    // The fraction is dropped before the limits are applied: 1400.5 passes as 1400, while 7.9 in
    // the test above counts as 7 and is refused.
    const QJsonValue reply = jsonOf(post("/api/layer-html?set=s", R"({"width": 1400.5, "height": 8,
        "html": "<body style='margin:0'><div style='width:50%;height:8px;background:red'></div>"})"_json));
    EXPECT_EQ(reply["width"], 1400);
    EXPECT_EQ(reply["height"], 8);

    const QImage layer = image("/api/layer-asset?set=s&asset=" + reply["asset"].toString());
    EXPECT_EQ(layer.size(), QSize(2800, 16));
    // The div covers half of 2800 pixels, so x = 100 lies inside its 1400 and x = 2000 lies
    // outside.
    EXPECT_EQ(layer.pixelColor(100, 8), QColor(Qt::red));
    EXPECT_EQ(layer.pixelColor(2000, 8).alpha(), 0);
}

} // namespace
