/*
 * Checks the picture cache over a loopback server, whose request log shows whether the store
 * loaded an address or reused it. `cached` only looks, while `image` loads what is absent.
 */
#include "Net/ImageStore.h"

#include "Net/APIClient.h"
#include "support/BackendTest.h"
#include "support/LoopbackServer.h"
#include "support/TestPictures.h"

namespace {

class ImageStoreTest : public BackendTest {
protected:
    QUrl servePicture(const QString& path)
    {
        return server.serve(path, Response{.mime = "image/png", .body = testPicture(Qt::red, {10, 10})});
    }

    LoopbackServer server;
    APIClient client{carrier()};
    // A picture of 10 × 10 pixels at four bytes each takes 400 bytes, so exactly two fit.
    ImageStore store{client, 2 * 400};
};

} // namespace

TEST_F(ImageStoreTest, LoadsAnAddressOnceUntilItIsDropped)
{
    const QUrl url = servePicture("/a");
    // Both are asked for before either is awaited, so the second must join the load under way; the
    // third, below, comes from the cache.
    auto first = store.image(url);
    auto second = store.image(url);
    EXPECT_EQ(await(std::move(first)).value().pixelColor(0, 0), Qt::red);
    EXPECT_TRUE(await(std::move(second)));
    EXPECT_TRUE(await(store.image(url)));
    EXPECT_EQ(server.requests("/a").size(), 1);

    store.drop();
    EXPECT_FALSE(store.cached(url));
}

TEST_F(ImageStoreTest, DoesNotRememberAFailure)
{
    // One address fails twice, first unserved and then with text. A remembered failure would spoil
    // the third try.
    EXPECT_FALSE(await(store.image(server.url("/a"))));
    EXPECT_FALSE(await(store.image(server.serve("/a", Response::text("No picture")))));
    EXPECT_TRUE(await(store.image(servePicture("/a"))));
}

TEST_F(ImageStoreTest, EvictsTheOldestBeyondItsLimit)
{
    // The third picture brings the total to 1200 bytes, so "/a" has to go.
    for (const char* path : {"/a", "/b", "/c"})
        await(store.image(servePicture(path)));
    EXPECT_FALSE(store.cached(server.url("/a")));
    EXPECT_TRUE(store.cached(server.url("/b")));
}
