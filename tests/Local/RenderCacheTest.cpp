/*
 * Asks the application for pages over its HTTP routes and then looks at which files stay in the
 * library's folders. The tests cover deletion of the cache during drawing, leftovers of a killed
 * write, the size limit, and what goes with a deleted picture or set. cachedName() links the two
 * sides: it has a page drawn and returns the file name that isCached() looks for.
 */
#include "Local/Storage/RenderCache.h"
#include "Local/PageTest.h"
#include "Support/Files.h"
#include "support/TestPictures.h"
#include "support/Unzip.h"

#include <QDir>
#include <QRandomGenerator>

#include <atomic>
#include <thread>

namespace {

/// Deletes the folder every 1 to 30 ms, as a user who empties the cache while pages are drawn.
class Deleter {
public:
    explicit Deleter(const QString& folder)
        : m_thread([this, folder] {
            // The fixed seed gives the same row of pauses in every run.
            QRandomGenerator pauses(7);
            while (!m_stop) {
                QDir(folder).removeRecursively();
                ++m_deletions;
                std::this_thread::sleep_for(std::chrono::milliseconds(pauses.bounded(1, 31)));
            }
        })
    {
    }
    // The thread works on this very object through its captured pointer, so the object must not be
    // copied or moved.
    Deleter(const Deleter&) = delete;
    Deleter& operator=(const Deleter&) = delete;
    ~Deleter()
    {
        // The flag has to be set before join(), which would otherwise wait forever. The loop reads
        // it once a round, so this can take one deletion and one pause.
        m_stop = true;
        m_thread.join();
    }

    int deletions() const { return m_deletions; }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_deletions = 0;
    // Declared last because members are initialised in this order: the thread starts at once and
    // reads the flag and the counter.
    std::thread m_thread;
};

class RenderCacheTest : public PageTest {
protected:
    QStringList copies() const { return files::namesIn(options.library.srgbCopies()); }

    /// The name of the page's PNG in the cache.
    QString cachedName(const QString& address)
    {
        const Response reply = get(address);
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        // An ETag stands in quotes in its header, and what is left without them is the name of the
        // file.
        return reply.headers.value("ETag").remove(u'"');
    }

    bool isCached(const QString& name) const { return QFileInfo::exists(options.library.output() + u'/' + name); }
};

TEST_F(RenderCacheTest, PagesThumbnailsAndExportsAreDrawnWhileTheCacheIsDeletedAgainAndAgain)
{
    upload("/api/screen?set=s&page=up&os=ios", testPicture(Qt::green));
    const QString variant = "set=s&os=ios&theme=light&locale=en";
    const QStringList addresses{"/composite?fresh=1&page=up&" + variant,
                                "/composite?fresh=1&thumb=1&page=up&" + variant,
                                "/composite?fresh=1&page=home&" + variant, "/api/download-all?" + variant};
    {
        // The deleter lives only in this block, so its thread has ended before the checks that
        // pages are cached again.
        const Deleter deleter(options.library.output());
        for (int round = 0; round < 3; ++round) {
            for (const QString& address : addresses) {
                SCOPED_TRACE(address.toStdString());
                const Response reply = get(address);
                ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
                if (address.startsWith("/composite"))
                    EXPECT_FALSE(QImage::fromData(reply.body).isNull());
                else
                    EXPECT_EQ(unzipped(reply.body).size(), 3);
            }
        }
        // Guards against a test that passes because hardly any deletion fell into the drawing.
        EXPECT_GT(deleter.deletions(), 10);
    }

    // Once the user has stopped, pages are cached again.
    QString name = cachedName("/composite?page=up&" + variant);
    // This has to come before the next check, as replace() changes the name itself. The one
    // request for the full page must have left its thumbnail too.
    EXPECT_TRUE(isCached(name));
    EXPECT_TRUE(isCached(name.replace(".png", ".thumb.jpg")));
}

TEST_F(RenderCacheTest, AWriteThatAKillCutShortLeavesNothingOnceTheLibraryOpensAgain)
{
    restart();
    const QString leftover = options.library.root + "/.output-a1b2c3";
    // The leftover is put there before open() is awaited, as it is the opening that clears it
    // away.
    files::write(leftover, testPicture());
    await(backend().open());
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_EQ(files::namesIn(options.library.root).filter(".output"), QStringList());
}

TEST_F(RenderCacheTest, KeepsToItsBoundAndLetsThePagesUsedLeastRecentlyGoFirst)
{
    // The same page in four languages: four pages of one size.
    storeSet("t", {{"up", "Up", "upload"}}, {"en", "de", "fr", "es"});
    upload("/api/screen?set=t&page=up&os=ios", testPicture(Qt::green));
    const auto page = [](const QString& locale) { return "/composite?set=t&page=up&os=ios&locale=" + locale; };
    const QString english = cachedName(page("en"));
    // With one page drawn so far, the size of the whole cache is the measure for the limit below.
    const qint64 onePage = RenderCache(options.library).size();
    ASSERT_GT(onePage, 0);

    // Room for 3.4 pages: three fit and the fourth does not. Multiplying before dividing keeps the
    // fraction in whole numbers.
    options.cacheLimit = onePage * 34 / 10;
    restart();
    const QString german = cachedName(page("de"));
    const QString french = cachedName(page("fr"));
    EXPECT_EQ(cachedName(page("en")), english) << "served from the cache, which counts as a use";
    const QString spanish = cachedName(page("es"));

    // By last use the order is German, French, English, Spanish. Dropping German alone would leave
    // three pages, which is within 3.4, yet French is expected to go as well: the cache is cleared
    // to below its limit, not just down to it.
    EXPECT_LE(RenderCache(options.library).size(), options.cacheLimit);
    EXPECT_TRUE(isCached(english));
    EXPECT_TRUE(isCached(spanish));
    EXPECT_FALSE(isCached(german));
    EXPECT_FALSE(isCached(french));
}

TEST_F(RenderCacheTest, ACopyGoesWithItsPictureAndItsSet)
{
    storeSet("t", {{"up", "Up", "upload"}});
    const QString screen = "/api/screen?set=t&page=up&os=ios";
    // Each upload replaces the screen before it, so the copies of the first three pictures have to
    // go with them.
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow})
        upload(screen, inDisplayP3(colour));
    EXPECT_EQ(copies().size(), 1) << "one for the screen that is stored now";
    EXPECT_EQ(send("DELETE", screen).status, 200);
    EXPECT_EQ(copies(), QStringList());

    upload(screen, inDisplayP3(Qt::red));
    upload("/api/background?set=t&page=up&os=ios", inDisplayP3(Qt::green));
    upload("/api/overlay?set=t&page=up&os=ios", inDisplayP3(Qt::blue));
    upload("/api/layer-asset?set=t", inDisplayP3(Qt::cyan));
    // One copy each for the screen, the background, the overlay and the layer's picture, so that
    // deleting the set is tested on every kind.
    EXPECT_EQ(copies().size(), 4);
    EXPECT_EQ(send("DELETE", "/api/sets?id=t").status, 200);
    EXPECT_EQ(copies(), QStringList());
}

TEST_F(RenderCacheTest, ADeletedSetsRendersGoAtOnceAndThoseOfASetNamedAfterItStay)
{
    QStringList rendered;
    // The second name begins with the first and a hyphen, so deleting all files that start with
    // "t-" would take the copy's renders too.
    for (const QString set : {"t", "t-copy-1"}) {
        storeSet(set, {{"up", "Up", "upload"}});
        upload("/api/screen?set=" + set + "&page=up&os=ios", testPicture(Qt::green));
        // Each set adds two names, so rendered[0] belongs to "t" and rendered[2] to "t-copy-1".
        for (const QString look : {"&os=ios&theme=light", "&os=android&theme=dark&thumb=1"})
            rendered.append(cachedName("/composite?set=" + set + "&page=up" + look));
    }
    const auto renders = [&] {
        QStringList names = files::namesIn(options.library.output());
        // The folder of the sRGB copies lies among the renders but is none of them.
        names.removeAll("srgb");
        return names;
    };
    const QStringList before = renders();
    const QStringList ofTheCopy = before.filter(QRegularExpression("^(composite-)?t-copy-1-"));
    // Both sets were drawn alike, so the pattern must match exactly half of the files. Otherwise
    // the comparison after the deletion would prove little.
    ASSERT_EQ(ofTheCopy.size() * 2, before.size());

    EXPECT_EQ(send("DELETE", "/api/sets?id=t").status, 200);
    EXPECT_EQ(renders(), ofTheCopy);
    EXPECT_FALSE(isCached(rendered[0]));
    EXPECT_TRUE(isCached(rendered[2]));
}

} // namespace
