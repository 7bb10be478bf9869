/*
 * Starts the backend on a new library with an older checkout nearby, and checks what is imported
 * and upgraded on the way. The fixture builds the checkout and its database; the first request, or
 * `open()`, then sets off the import and the upgrade, and `restart()` makes the next request a new
 * start. The failing cases break one step each and check what can still be served and what a later
 * start makes good.
 */
#include "Local/LibraryTest.h"
#include "Local/Storage/CheckoutImport.h"

using testing::ElementsAre;

namespace {

/// A new library beside an older checkout, whose set "old" has no pages yet and whose set "own" has one.
class Start : public LibraryTest {
protected:
    Start()
    {
        // The search starts outside the checkout, which has to be found from a folder further up.
        options.checkoutSearchStart = folder.filePath("build/bin/drovik");
        addFile("Tarnel/packages/core/package.json");
        files::makeFolder(folder.filePath("Tarnel/data"));
        // It stays open, so that its rows are still in the write-ahead log when they are imported.
        older.emplace(folder.filePath("Tarnel/data/tarnel.sqlite"));
        older->insertSet({"old", "Old"});
        older->savePages("own", {{"a", "A", "upload"}});
    }

    QJsonValue pages(const QString& set) { return jsonOf(get("/api/pages?set=" + set))["pages"]; }

    // Optional because the database can only be opened once the constructor has made its folder.
    std::optional<LocalDatabase> older;
};

TEST_F(Start, ImportsAnOlderCheckoutOnceAndGivesItsSetsTheBuiltInPages)
{
    for (const char* path : {"Tarnel/backgrounds/a.png", "Tarnel/backgrounds/.hidden", "Tarnel/screens/dark/b.png",
                             "Tarnel/overlays/kept.png", "library/overlays/kept.png"})
        addFile(path);
    // The library already has a picture of this name, and the import must not replace it.
    files::write(options.library.overlays() + "/kept.png", "mine");

    EXPECT_EQ(pages("old"), R"([{"id": "home", "label": "Home", "source": "builtin", "builtinId": "home"},
                                {"id": "stats", "label": "stats", "source": "builtin", "builtinId": "stats"}])"_json);
    EXPECT_EQ(pages("own").toArray().size(), 1);
    EXPECT_EQ(files::read(options.library.overlays() + "/kept.png"), "mine");

    database().insertSet({"new", "New"});
    addFile("Tarnel/backgrounds/later.png");
    restart();
    EXPECT_TRUE(pages("new").toArray().isEmpty());
    // Neither the hidden file nor `later.png` is here: the first was passed over, and the second
    // came after the one import.
    EXPECT_THAT(pictures(), ElementsAre("backgrounds/a.png", "overlays/kept.png", "screens/dark/b.png"));
}

TEST_F(Start, ImportsAgainAfterAFailedImport)
{
    addFile("Tarnel/screens/dark/b.png");
    // A file where the import needs a folder, so `b.png` can't be copied and the start fails.
    addFile("library/screens/dark");
    EXPECT_EQ(get("/health").status, 500);

    files::remove(options.library.screenDir("dark"));
    restart();
    EXPECT_EQ(pages("own").toArray().size(), 1);
    EXPECT_THAT(pictures(), ElementsAre("screens/dark/b.png"));
}

TEST_F(Start, LooksEightFoldersUpForACheckout)
{
    // From the program's own folder `8` up to `Tarnel` makes eight folders: 8, 7, 6, 5, 4, 3, 2,
    // Tarnel. With `9` below them the checkout is the ninth, and is not found.
    EXPECT_EQ(findRepo(folder.filePath("Tarnel/2/3/4/5/6/7/8/drovik")), folder.filePath("Tarnel"));
    EXPECT_EQ(findRepo(folder.filePath("Tarnel/2/3/4/5/6/7/8/9/drovik")), std::nullopt);
}

TEST_F(Start, PutsTheUpgradeOffWhileTheScriptIsMissing)
{
    const QString coreFolder = std::exchange(options.coreFolder, folder.filePath("nowhere"));
    const QJsonValue config = jsonOf(get("/api/config"));
    EXPECT_EQ(config["pages"], QJsonArray());
    EXPECT_TRUE(config["pagesAppId"].isNull());
    EXPECT_EQ(config["sets"].toArray().size(), 2);

    restart();
    options.coreFolder = coreFolder;
    EXPECT_EQ(pages("old").toArray().size(), 2);
}

TEST_F(Start, ServesRequestsAfterAFailedUpgrade)
{
    // The trigger comes along with the imported database. The page of "own" was saved before it
    // existed, so only the upgrade's inserts fail.
    SqliteConnection(folder.filePath("Tarnel/data/tarnel.sqlite"), SqliteConnection::Access::readWrite)
        .exec("CREATE TRIGGER broken BEFORE INSERT ON set_pages BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_EQ(failureOf(carrier().open()), "Database error: full");
    EXPECT_EQ(pages("own").toArray().size(), 1);
    // Still 0, so the failed upgrade doesn't count as done.
    EXPECT_EQ(database().version(), 0);
}

TEST_F(Start, ReportsADamagedDatabaseAndLeavesItAlone)
{
    // `addFile` fills a file with its own name, which is no SQLite database; the same text must
    // still be there at the end.
    addFile("library/tarnel.sqlite");
    EXPECT_THAT(
        get("/api/config").body.toStdString(),
        testing::StartsWith("The library’s database is damaged (file is not a database). Drovik left it as it is"));
    EXPECT_EQ(files::read(options.library.databaseFile()), "tarnel.sqlite");
}

} // namespace
