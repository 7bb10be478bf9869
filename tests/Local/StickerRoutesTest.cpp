/*
 * Runs the sticker routes against a folder of packs on disk, where each folder is a pack and the
 * pictures in it are its stickers. Tests put files there directly or through the upload route,
 * then check what is listed, served, copied into a set or refused.
 */
#include "Local/PageTest.h"
#include "Support/Files.h"

namespace {

class StickerRoutes : public PageTest {
protected:
    void addFile(const QString& name)
    {
        const QString path = options.library.stickerPacks() + u'/' + name;
        files::makeFolder(QFileInfo(path).path());
        // The content is the file's own name, so a reply shows which file it came from.
        files::write(path, name.toUtf8());
    }
};

TEST_F(StickerRoutes, ListsPacksAndTheirPicturesAlphabetically)
{
    EXPECT_EQ(jsonOf(get("/api/sticker-packs")), R"({"packs": []})"_json);
    for (const char* name :
         {"Zoo/B.jpeg", "Zoo/a.1.PNG", "Zoo/c.gif", "Zoo/folder.png/d.png", "art/x.txt", "loose.png"})
        addFile(name);

    // Order ignores case: "art" comes before "Zoo", and "a.1" before "B". Only the two picture
    // files of Zoo count, not the GIF or the folder named like a picture, while a pack without
    // pictures is still listed.
    EXPECT_EQ(jsonOf(get("/api/sticker-packs")), R"({"packs": [
        {"id": "art", "name": "art", "count": 0}, {"id": "Zoo", "name": "Zoo", "count": 2}]})"_json);
    EXPECT_EQ(jsonOf(get("/api/sticker-packs/items?pack=Zoo")), R"({"items": [
        {"name": "a.1", "file": "a.1.PNG"}, {"name": "B", "file": "B.jpeg"}]})"_json);
}

TEST_F(StickerRoutes, AddsUnderACleanNameAndReplacesWhatHadIt)
{
    // Cleaning turns " My Pack!" into "My Pack" and "c/at" into "cat", and the suffix comes from
    // the content type. Both uploads end up as the same file, so the second replaces the first.
    for (const QByteArray picture : {"first", "second"})
        EXPECT_EQ(upload("/api/sticker-packs/items?pack=%20My%20Pack!&name=c/at", picture, "image/webp")["file"],
                  "cat.webp");

    const Response served = get("/api/sticker-packs/image?pack=My%20Pack&file=cat.webp");
    EXPECT_EQ(served.body, "second");
    EXPECT_EQ(served.headers.value("Cache-Control"), "no-store");

    // Names of which cleaning leaves nothing are refused like a missing one.
    for (const QString query : {"pack=..&name=a", "pack=a&name=.", "pack=!&name=a", "pack=a"})
        EXPECT_TRUE(
            isRefusal(send("POST", "/api/sticker-packs/items?" + query, "x"), 400, "Need pack, name and an image"));
    EXPECT_EQ(send("POST", "/api/sticker-packs/items?pack=a&name=a").status, 400);
}

TEST_F(StickerRoutes, PlacingCopiesTheStickerIntoTheSet)
{
    addFile("Zoo/cat.JPEG");
    const QString asset = jsonOf(send("POST", "/api/sticker-packs/place?pack=Zoo&file=cat.JPEG"))["asset"].toString();
    // The copy gets a normalised suffix, .jpg for .JPEG, but keeps the bytes.
    EXPECT_TRUE(asset.endsWith(".jpg"));
    EXPECT_EQ(get("/api/layer-asset?set=default&asset=" + asset).body, "Zoo/cat.JPEG");
}

TEST_F(StickerRoutes, ReachesNothingOutsideThePacks)
{
    // This file does exist, one folder above the packs, so a 404 shows that the path was refused
    // and not that nothing was there. `notes.txt` is inside a pack but is no picture.
    addFile("../secret.png");
    addFile("Zoo/notes.txt");
    for (const QString query : {"pack=..&file=secret.png", "pack=./.&file=secret.png", "pack=&file=../secret.png",
                                "pack=Zoo&file=notes.txt"}) {
        EXPECT_EQ(get("/api/sticker-packs/image?" + query).status, 404) << query.toStdString();
        EXPECT_TRUE(isRefusal(send("POST", "/api/sticker-packs/place?" + query), 404, "Unknown sticker"));
    }
    for (const QString pack : {"..", "", "missing"})
        EXPECT_TRUE(isRefusal(get("/api/sticker-packs/items?pack=" + pack), 404, "Unknown pack"));
}

} // namespace
