#include "Local/PageTest.h"
#include "Support/Files.h"

namespace {

using LayerRoutes = PageTest;

TEST_F(LayerRoutes, StoresAPictureOncePerSetUnderItsDigest)
{
    const QString asset = "ba7816bf8f01cfea414140de5dae2223.webp";
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(upload("/api/layer-asset?set=../s", "abc", "image/webp")["asset"], asset);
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
        files::write(options.library.layerDir("s") + u'/' + name, "picture");
        EXPECT_EQ(get("/api/layer-asset?set=s&asset=" + QUrl::toPercentEncoding(name)).status, 404)
            << name.toStdString();
    }
}

} // namespace
