/*
 * Tests how the model keeps its selection of app, set, page and language in step with the settings
 * and with a server whose replies may fail or come late. Setters take effect at once and start
 * loads in the background, so the tests hold requests, wait with eventually and release them in a
 * chosen order. A reply that has been overtaken must not change what is selected.
 */
#include "support/state/StateTest.h"

using AppModelTest = StateTest;

TEST_F(AppModelTest, RestoresTheSelectionAfterARestart)
{
    const QString appId = makeApp();
    const QString set = openSet({"home", "list"}, {"en", "de"}, appId);
    app().setActivePage("list");
    app().setActiveLocale("de");
    app().setWorkspace(Workspace::editor);
    app().setOs(DeviceOS::ios);
    app().setTheme(ThemeName::light);

    // A second model on the same settings stands for the restart; its selection is checked after
    // it has connected.
    AppModel next(client(), images(), settings);
    await(next.reconnect());
    EXPECT_EQ((Selection{next.activeApp(), next.activeSet(), next.activePage(), next.activeLocale()}),
              (Selection{appId, set, "list", "de"}));
    EXPECT_EQ(std::tuple(next.workspace(), next.os(), next.theme()),
              std::tuple(Workspace::editor, DeviceOS::ios, ThemeName::light));
}

TEST_F(AppModelTest, ReplacesSettingsItDoesNotKnow)
{
    // Values are compared with their case, so "Editor" and "iOS" are unknown. The constructor
    // alone writes the defaults back, without a connection.
    settings.setString("workspace", "Editor");
    settings.setString("os", "iOS");
    const AppModel model(client(), images(), settings);

    EXPECT_EQ(settings.string("workspace"), "gallery");
    EXPECT_EQ(settings.string("os"), "android");
    EXPECT_EQ(settings.string("theme"), "dark");
    EXPECT_EQ(settings.string("active.locale"), "en");
    EXPECT_FALSE(settings.string("active.set"));
}

TEST_F(AppModelTest, OnlyAFailedConnectionGoesOffline)
{
    wire().fail("GET /api/config", "Disk full");
    AppModel model(client(), images(), settings);
    await(model.reconnect());
    EXPECT_EQ(model.connection(), (ConnectionState{ConnectionState::Phase::offline, "Disk full"}));

    wire().mend("GET /api/config");
    // Failing pages leave the model online without an active page. A later failure to refresh the
    // config keeps it online too, with the config it already had.
    wire().fail("GET /api/pages");
    await(model.reconnect());
    EXPECT_TRUE(model.connection().isOnline());
    EXPECT_FALSE(model.activePage());

    wire().fail("GET /api/config");
    await(model.refreshConfig());
    EXPECT_TRUE(model.connection().isOnline());
    EXPECT_TRUE(model.config());
}

TEST_F(AppModelTest, DropsPagesThatWereOvertaken)
{
    openSet();
    const QString first = makeSet({"first"});
    const QString second = makeSet({"second"});
    // Each hold catches one request, in the order they are made: the first gets the load for the
    // set that is then left, the second the load for the set that stays. The first is outdated by
    // its set, the second by the newer loadPages below, so neither may replace the page "added".
    const auto otherSet = wire().hold("GET /api/pages");
    const auto sameSet = wire().hold("GET /api/pages");
    app().setActiveSet(first);
    app().setActiveSet(second);
    ASSERT_TRUE(eventually([&] { return otherSet.isWaiting() && sameSet.isWaiting(); }));
    otherSet.release();
    await(client().savePages(second, {{"added", "Added"}}));
    EXPECT_NE(app().activePage(), "first");

    await(app().loadPages());
    sameSet.release();
    ASSERT_TRUE(eventually([&] { return wire().isIdle(); }));
    // One more round trip gives the model time to handle the late reply before the check.
    await(client().config());
    EXPECT_EQ(app().activePage(), "added");
}

TEST_F(AppModelTest, WhileAChosenSetsPagesLoadNoneOfThePreviousSetsStandIn)
{
    const QString first = openSet({"home", "list"});
    const QString second = makeSet({"intro", "detail"});
    int notices = 0;
    QObject::connect(&app(), &AppModel::pagesChanged, [&] { ++notices; });
    const auto pages = wire().hold("GET /api/pages");
    app().setActiveSet(second);
    ASSERT_TRUE(eventually([&] { return pages.isWaiting(); }));
    EXPECT_TRUE(app().pages().isEmpty());
    EXPECT_FALSE(app().arePagesLoaded());
    // One notice for emptying the list, and a second once the new pages are there.
    EXPECT_EQ(notices, 1);

    pages.release();
    ASSERT_TRUE(eventually([&] { return app().arePagesLoaded(); }));
    EXPECT_EQ(app().pages(), (QList<SetPage>{{"intro", "intro"}, {"detail", "detail"}}));
    EXPECT_EQ(app().activePage(), "intro");
    EXPECT_EQ(notices, 2);

    // Back again before the first set's pages come: those held are still the second's, and shown at once.
    app().setActiveSet(first);
    EXPECT_TRUE(app().pages().isEmpty());
    app().setActiveSet(second);
    EXPECT_EQ(app().pages().size(), 2);
}

TEST_F(AppModelTest, SelectingAnAppNotifiesOnceEverythingIsAssigned)
{
    openSet();
    const QString appId = makeApp("Recipes", {{"platforms", QJsonArray{"ios"}}});
    const QString set = makeSet({"home"}, {"de"}, appId);
    QStringList seen;
    // Reads the model from inside the signal, so a set or language assigned after it would show
    // its old value. Selecting the same app again must not notify, hence a single pair.
    QObject::connect(&app(), &AppModel::activeAppChanged, [&] { seen << app().activeSet() << app().activeLocale(); });

    app().selectApp(appId);
    app().selectApp(appId);
    EXPECT_EQ(seen, (QStringList{set, "de"}));
    EXPECT_EQ(app().os(), DeviceOS::ios);
    EXPECT_TRUE(eventually([&] { return app().pages() == QList<SetPage>{{"home", "home"}}; }));
}

TEST_F(AppModelTest, ABlankSetTakesAppAndLanguagesFromTheActiveOne)
{
    const QString appId = makeApp();
    openSet({"home"}, {"fr", "de"}, appId);
    await(app().createBlankSet("Spring"));

    EXPECT_EQ(app().activeSetSummary(), (KesmoSet{app().activeSet(), "Spring", appId, QStringList{"fr", "de"}}));
    ASSERT_EQ(app().pages().size(), 5);
    EXPECT_EQ(app().pages().last(), (SetPage{"screen-5", "Screen 5", PageSource::upload}));
    EXPECT_EQ(app().activePage(), "screen-1");
}

TEST_F(AppModelTest, ANewSetStaysActiveWhateverTheOrderOfReplies)
{
    openSet();
    // This config was asked for before Spring existed and arrives after the creation is complete;
    // taking it over would lose the new set. Loading pages while the creation's own config is held
    // must not move the selection either.
    const auto older = wire().hold("GET /api/config");
    auto refresh = app().refreshConfig();
    ASSERT_TRUE(eventually([&] { return older.isWaiting(); }));

    const auto own = wire().hold("GET /api/config");
    auto creation = app().createBlankSet("Spring");
    ASSERT_TRUE(eventually([&] { return own.isWaiting(); }));
    await(app().loadPages());
    own.release();
    await(std::move(creation));
    older.release();
    await(std::move(refresh));
    EXPECT_EQ(app().activeSetName(), "Spring");

    // With no fresh config to be had, the new set must still be active and known by name.
    wire().fail("GET /api/config");
    await(app().createBlankSet("Summer"));
    EXPECT_EQ(app().activeSetName(), "Summer");
}

TEST_F(AppModelTest, ADuplicateKeepsTheRecordOfSourceFiles)
{
    const QString set = openSet();
    app().setScreenFiles(set, {{"home", "Views/Home.swift"}});
    const KesmoSet copy = await(app().duplicateSet(set, "Copy"));

    EXPECT_EQ(app().activeSet(), copy.id);
    EXPECT_EQ(app().screenFiles(copy.id).value("home"), "Views/Home.swift");

    // A path that is not text makes the record count as empty.
    settings.setString("generated.files." + set, R"({"home": 3})");
    EXPECT_TRUE(app().screenFiles(set).isEmpty());
}

TEST_F(AppModelTest, DeletingTheActiveSetMovesOnWithinItsAppFirst)
{
    // Made before the sibling, so simply taking the first set left would choose this one and fail
    // the first check.
    const QString loose = makeSet();
    const QString appId = makeApp();
    const QString sibling = makeSet({"home"}, {"en"}, appId);
    await(app().deleteSet(openSet({"list"}, {"en"}, appId)));
    EXPECT_EQ(app().activeSet(), sibling);

    await(app().deleteSet(sibling));
    EXPECT_EQ(app().activeSet(), loose);
    EXPECT_EQ(failureOf(app().deleteSet(loose)), "Cannot delete last set");
}

TEST_F(AppModelTest, ChoosingEveryLanguageOrNoneClearsTheSetsOwnList)
{
    const QString set = openSet();
    await(app().setLocales(set, {"fr"}));
    EXPECT_EQ(app().activeLocale(), "fr");

    // Reversed, since the full list counts as every language in whatever order it comes. Each
    // round sets French first, so that there is a list to clear.
    QStringList all = codesOf(app().config()->locales);
    std::ranges::reverse(all);
    for (const QStringList& codes : {all, QStringList()}) {
        await(app().setLocales(set, {"fr"}));
        await(app().setLocales(set, codes));
        EXPECT_FALSE(app().activeSetSummary()->locales);
    }
}

TEST_F(AppModelTest, BuiltinPagesBelongToOneApp)
{
    // The config names the one app that owns the built-in pages; a set without an app cannot use
    // them.
    const QString owner = app().config()->pagesAppId.value();
    await(client().trackApp(owner, {}));
    openSet({"home"}, {"en"}, owner);
    EXPECT_TRUE(app().canUseBuiltinPages());
    openSet();
    EXPECT_FALSE(app().canUseBuiltinPages());
}
