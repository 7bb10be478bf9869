/*
 * Follows GalleryModel through its work against the test's server: polling the status and warming
 * missing pictures, keeping the order of pages for each language, and exporting. Tests steer the
 * server route by route, making it fail, recover or hold a reply back, and then look at the
 * model's state and at the requests that arrived. Because the model works in the background after
 * start, its progress is awaited with eventually, while a single operation is awaited directly.
 * Orders are compared with what the server has stored, not just with what the model shows.
 */
#include "State/Library/GalleryModel.h"
#include "State/Library/Exporter.h"

#include "Support/Files.h"
#include "support/Unzip.h"
#include "support/state/StateTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// The set is declared before the gallery, so it is already open when the model is built.
class GalleryModelTest : public StateTest {
protected:
    // Passes the pages the app has at this moment, so the row follows a change of set.
    QStringList row(const QString& locale) { return gallery.row(locale, app().pages()); }
    // Asks the server instead of the model, to show what was really stored.
    OrderDocument savedOrder() { return await(client().order(set)); }

    const QString set = openSet({"home", "list"}, {"en", "de"});
    // Short intervals keep the tests quick, and an hour for the neighbours keeps their warming out
    // of every test that uses this model.
    GalleryModel gallery{app(), dialogs, {.poll = 20ms, .retry = 20ms, .neighbours = 1h}};
};

} // namespace

TEST_F(GalleryModelTest, FillsByItselfAndOutlastsAFailure)
{
    wire().fail("GET /api/gallery-status");
    gallery.start();
    // The second request proves that the model tries again by itself. Meanwhile it neither counts
    // as ready nor bothers the user with an error.
    ASSERT_TRUE(eventually([&] { return wire().requests("GET /api/gallery-status").size() >= 2; }));
    EXPECT_FALSE(gallery.ready());
    EXPECT_FALSE(gallery.errorMessage());

    wire().mend("GET /api/gallery-status");
    // Two pages in two languages make four pictures to wait for.
    ASSERT_TRUE(eventually([&] { return gallery.pendingCount() == 4; }));
    ASSERT_TRUE(eventually([&] { return gallery.pendingCount() == 0; }));
    EXPECT_TRUE(gallery.isReady("de", "list"));
    EXPECT_EQ(wire().requests("POST /api/warm").first().query.value("priority"), "interactive");

    // With warming refused, the four pictures that regenerating made stale stay pending long
    // enough to be seen.
    wire().fail("POST /api/warm");
    await(gallery.regenerate());
    EXPECT_EQ(app().renderVersion(), 1);
    EXPECT_TRUE(eventually([&] { return gallery.pendingCount() == 4; }));
}

TEST_F(GalleryModelTest, WarmsTheNeighboursOfTheLastStartOnly)
{
    // With both routes failing, the gallery gets no status to fill itself from, and the second
    // neighbour has to be tried although the first was refused.
    wire().fail("GET /api/gallery-status");
    wire().fail("POST /api/warm");
    GalleryModel eager(app(), dialogs, {.neighbours = 1ms});
    eager.start();
    app().setOs(DeviceOS::ios);
    // Starting again replaces the neighbours planned by the first start. From iOS in dark they are
    // Android in dark and iOS in light; those of the first start would have been iOS in dark and
    // Android in light.
    eager.start();

    ASSERT_TRUE(eventually([&] { return wire().requests("POST /api/warm").size() >= 2; }));
    const QList<Request> warms = wire().requests("POST /api/warm");
    EXPECT_EQ(warms[0].query, (Query{{"set", set}, {"os", "android"}, {"theme", "dark"}}));
    EXPECT_EQ(warms[1].query, (Query{{"set", set}, {"os", "ios"}, {"theme", "light"}}));
}

TEST_F(GalleryModelTest, IgnoresAStatusThatArrivesAfterStop)
{
    gallery.start();
    gallery.stop();
    ASSERT_TRUE(eventually([&] { return wire().isIdle(); }));
    // One more round trip after the server is idle gives the late status time to reach the model,
    // which must ignore it.
    await(client().config());
    EXPECT_FALSE(gallery.ready());
    EXPECT_TRUE(wire().requests("POST /api/warm").isEmpty());
}

TEST_F(GalleryModelTest, ARowFollowsTheSavedOrderOfItsOwnSet)
{
    // A saved row may be out of date: "deleted" is no page of the set, the second "list" is a
    // duplicate, and "home" is missing. The row drops the first two and adds "home" at the end.
    await(client().saveOrder(set, {{"de", {"deleted", "list", "list"}}}));
    await(gallery.loadOrder());
    EXPECT_THAT(row("de"), ElementsAre("list", "home"));
    EXPECT_THAT(row("en"), ElementsAre("home", "list"));

    // The order loaded for the first set must not shape the rows of this one, nor be saved into
    // it: only "en" may arrive there.
    const QString other = openSet();
    EXPECT_THAT(row("de"), ElementsAre("home", "list"));
    await(gallery.saveRow({"list", "home"}, "en"));
    EXPECT_THAT(await(client().order(other)).keys(), ElementsAre("en"));
}

TEST_F(GalleryModelTest, ReorderingBeforeTheOrderIsLoadedKeepsOtherLanguages)
{
    const QStringList reversed{"list", "home"};
    await(client().saveOrder(set, {{"fr", reversed}}));
    // Keeps the load unanswered, so both rows are saved before the model has learned of the French
    // one.
    const auto held = wire().hold("GET /api/order");
    auto load = gallery.loadOrder();
    ASSERT_TRUE(eventually([&] { return held.isWaiting(); }));

    // Not awaited: the row on screen has to change at once, and this save must survive the next
    // one, which starts right behind it.
    gallery.saveRow(reversed, "en");
    EXPECT_EQ(row("en"), reversed);
    await(gallery.saveRow(reversed, "de"));
    held.release();
    await(std::move(load));

    EXPECT_EQ(savedOrder(), (OrderDocument{{"de", reversed}, {"en", reversed}, {"fr", reversed}}));
    EXPECT_EQ(gallery.order(), savedOrder());
}

TEST_F(GalleryModelTest, AnOrderThatCannotBeSavedSaysSoAndErasesNothing)
{
    const OrderDocument before{{"de", {"list", "home"}}};
    await(client().saveOrder(set, before));
    for (const QString route : {"GET /api/order", "POST /api/order"}) {
        // The route doubles as the error text, so the message below tells which of the two
        // requests failed.
        wire().fail(route, route);
        await(gallery.loadOrder());
        await(gallery.saveRow({"list", "home"}, "en"));
        // savedOrder reads through GET /api/order itself, so the route has to work again before
        // the check.
        wire().mend(route);

        EXPECT_EQ(gallery.errorMessage(), route);
        // The user's arrangement stays on screen although the stored order is untouched.
        EXPECT_THAT(row("en"), ElementsAre("list", "home"));
        EXPECT_EQ(savedOrder(), before);
    }
}

TEST_F(GalleryModelTest, ExportsAPageAndALanguage)
{
    dialogs.answers = {folder.filePath("page.png"), folder.filePath("set.zip")};
    // The position counts from zero and the file name from one in two digits, so 2 becomes "03".
    // The scale is 2 as well, in the picture's size.
    await(gallery.exportOne("list", "de", 2));
    auto zip = gallery.exportZip("de");
    // The language is marked as exporting before the first wait, so it can be checked without
    // awaiting anything.
    EXPECT_EQ(gallery.exporting(), "de");
    await(std::move(zip));

    EXPECT_EQ(gallery.errorMessage(), std::nullopt);
    EXPECT_FALSE(gallery.exporting());
    EXPECT_THAT(dialogs.shown, ElementsAre("de-03-list.png", "Launch-de-android-dark.zip"));
    EXPECT_EQ(QImage(folder.filePath("page.png")).size(), compositeSize(DeviceOS::android) * 2);
    EXPECT_EQ(unzipped(files::read(folder.filePath("set.zip")).value()).size(), 2);
}

TEST(ExportNames, KeepWhatAFileNameCanHold)
{
    // Slash, colon, quote and question mark each become one hyphen, so the quote after the space
    // gives " -Big". Names of nothing but dots and blanks become empty.
    const std::pair<QString, QString> names[]{
        {"Launch v2", "Launch v2"}, {"Spring/Summer: \"Big\"?", "Spring-Summer- -Big--"}, {" .. ", ""}, {"\t", ""}};
    for (const auto& [name, file] : names)
        EXPECT_EQ(Exporter::fileNameFrom(name), file) << name.toStdString();
}

TEST_F(GalleryModelTest, ShowsFailuresButNotACancelledDialog)
{
    wire().fail("POST /api/regenerate");
    await(gallery.regenerate());
    EXPECT_EQ(gallery.errorMessage(), "Broken");
    EXPECT_FALSE(gallery.regenerating());

    // No answer is set, which the dialogs report as cancelled. The export also clears the error
    // left by the regeneration.
    await(gallery.exportOne("home", "en", 0));
    EXPECT_EQ(gallery.errorMessage(), std::nullopt);

    // The folder "missing" does not exist, so writing fails after the picture has been fetched;
    // the message names only the file.
    dialogs.answers = {folder.filePath("missing/page.png")};
    await(gallery.exportOne("home", "en", 0));
    EXPECT_TRUE(gallery.errorMessage().value_or("").startsWith("Couldn’t save “page.png”"));

    wire().fail("GET /api/download-all", "Render failed");
    await(gallery.exportZip());
    EXPECT_EQ(gallery.errorMessage(), "Render failed");
    EXPECT_FALSE(gallery.exporting());
}
