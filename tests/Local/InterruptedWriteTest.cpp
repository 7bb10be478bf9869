/*
 * Checks what the library holds after a write that could not finish. Two tests have the backend's
 * writes fail, or leave files behind as an interrupted write would, then read everything back
 * through the routes. What was stored before must still be served, and leftovers must not pass for
 * content. The last test deletes a picture that has an older one beside it.
 */
#include "Local/PageTest.h"
#include "Support/Files.h"
#include "support/TestPictures.h"

#include <csignal>
#include <sys/resource.h>

using testing::StartsWith;

namespace {

/// While it lives, no file takes another byte. Unlike missing permissions, this stops root too.
class FullDisk {
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops. A process without privileges could not raise the hard limit
        // again, and the destructor would have nothing to go back to.
        const rlimit nothing{.rlim_cur = 0, .rlim_max = m_limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &nothing);
    }

    // The limit goes back first. With the old signal handling restored before it, a write in
    // between could end the process.
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    // Writing past the limit raises this signal, which by default ends the process; ignored, it
    // lets the write fail with an error. As a member's initialiser it runs before the
    // constructor's body, so the signal is ignored by the time the limit drops.
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

class InterruptedWrite : public PageTest {
protected:
    Response postToFullDisk(const QString& address, const QByteArray& body)
    {
        // Lives until the reply is there, so the reads that follow find a disk that works.
        const FullDisk full;
        return send("POST", address, body);
    }
};

TEST_F(InterruptedWrite, ALibraryThatCannotBeWrittenSaysSoAndKeepsWhatItHad)
{
    // One body of 5 bytes and one of 100,002, so that small and large writes are both refused.
    const QByteArray small = R"("new")";
    const QByteArray large = '"' + QByteArray(100'000, 'x') + '"';
    // One address stores its body in the database, the other in a file of its own.
    const std::pair<QString, std::string> cases[] = {
        {"/api/texts?set=s", "Database error: "}, {"/api/screen?set=s&page=up", "Couldn’t save “s-up-android.png”: "}};
    for (const auto& [address, message] : cases) {
        upload(address, R"("old")");
        for (const QByteArray& body : {small, large}) {
            const Response reply = postToFullDisk(address, body);
            EXPECT_EQ(reply.status, 500);
            EXPECT_THAT(reply.body.toStdString(), StartsWith(message));
            EXPECT_EQ(get(address).body, R"("old")");
        }
        // The same body is accepted once there is room, so the failures left nothing locked or
        // broken.
        upload(address, small);
        EXPECT_EQ(get(address).body, small);
    }

    // The copy's rows are refused before any picture is copied.
    EXPECT_THAT(postToFullDisk("/api/sets/duplicate", R"({"from": "s"})").body.toStdString(),
                StartsWith("Database error: "));
    EXPECT_EQ(jsonOf(get("/api/sets")).toArray().size(), 1);
    EXPECT_EQ(files::namesIn(options.library.screens()), QStringList{"s-up-android.png"});
}

TEST_F(InterruptedWrite, ALeftOverTemporaryFileIsNoPictureStickerOrRender)
{
    const QString thumbnail = "/composite?set=s&page=drawn&thumb=1";
    const QByteArray rendered = get(thumbnail).body;
    upload("/api/screen?set=s&page=up", testPicture());
    upload("/api/background?set=s&page=up", testPicture());
    upload("/api/sticker-packs/items?pack=p&name=a", testPicture());

    // Each file as a write leaves it that is stopped before its last step, the renaming.
    const LocalLibrary& library = options.library;
    for (const QDir place :
         {library.output(), library.screens(), library.backgrounds(), library.stickerPacks() + "/p"}) {
        // Each folder holds one file at this point, the one that was just rendered or uploaded.
        const QString path = place.filePath(files::namesIn(place.path()).at(0));
        // The whole file goes and only the half with the longer name stays, so any answer with
        // content below would have to come from the leftover.
        files::write(path + ".aPngXq", "half");
        files::remove(path);
    }

    EXPECT_EQ(jsonOf(get("/api/screens?set=s"))["screens"], QJsonArray());
    EXPECT_EQ(get("/api/screen?set=s&page=up").status, 404);
    EXPECT_EQ(get("/api/background?set=s&page=up").status, 404);
    EXPECT_EQ(jsonOf(get("/api/sticker-packs/items?pack=p"))["items"], QJsonArray());
    EXPECT_EQ(jsonOf(get("/api/gallery-status?set=s"))["ready"], QJsonArray());
    // The thumbnail is drawn again to the same bytes, not served from the half file.
    EXPECT_EQ(get(thumbnail).body, rendered);
}

TEST_F(InterruptedWrite, RemovingAPictureAlsoRemovesWhatItWasAboutToReplace)
{
    const QString address = "/api/background?set=s&page=a.b";
    upload(address, "new");
    // The same page's picture under another extension, which would be served again if the delete
    // took only the newer file. The dot in the page's id must not be mistaken for the start of the
    // extension.
    files::write(options.library.backgrounds() + "/s-a.b-android.jpg", "old");

    EXPECT_EQ(send("DELETE", address).status, 200);
    EXPECT_EQ(get(address).status, 404);
}

} // namespace
