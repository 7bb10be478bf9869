#include "support/StandInStore.h"
#include "support/state/StateTest.h"

using AppModelAppsTest = StateTest;

TEST_F(AppModelAppsTest, ANewAppGetsItsFirstSetOnce)
{
    openSet({"home"}, {"de"});
    const QString appId = await(client().addUnlistedApp("Recipes", "", {}));
    await(app().openNewApp(appId, "Recipes"));
    EXPECT_EQ(app().activeAppSummary().value().name, "Recipes");
    EXPECT_EQ(app().activeSetName(), "Recipes v1");
    EXPECT_EQ(app().activeLocale(), "en");
    EXPECT_EQ(app().pages().size(), 5);

    // Moves the selection away, so that the second opening has to find the app's existing set
    // instead of adding another.
    openSet();
    await(app().openNewApp(appId, "Recipes"));
    EXPECT_EQ(app().activeSetName(), "Recipes v1");
    EXPECT_EQ(app().setsInActiveApp().size(), 1);
}

TEST_F(AppModelAppsTest, AListedAppOffersItsStorePicturesAtAnySize)
{
    // The size in the last part of an address is replaced, capitals or not: 1290X2796BB.PNG
    // becomes 600x0w.jpg. An address without a size is kept as it is, and entries that are no full
    // web address with a host are dropped.
    const QJsonValue info = R"({"name": "Recipes", "icon": "https://store.test/icon.png", "screenshotUrls":
                               ["https://store.test/a/1290X2796BB.PNG", "not an address", "https://store.test/plain.png",
                                "javascript:void 0", "//store.test/x.png", "https://"]})"_json;
    await(app().addListedApp("123", info.toObject(), {{"about", "Cooking"}}));

    EXPECT_EQ(app().activeAppSummary().value().about, "Cooking");
    EXPECT_EQ(QUrl::toStringList(app().appStoreScreenshots(600, "jpg")),
              (QStringList{"https://store.test/a/600x0w.jpg", "https://store.test/plain.png"}));
    EXPECT_EQ(AppModel::iconURL(app().activeAppSummary()).toString(), "https://store.test/icon.png");
    EXPECT_EQ(AppModel::iconURL(AppSummary{.icon = "/icon/a.png"}).toString(), "drovik://local/icon/a.png");
    for (const QString icon : {"", "not an address", "icon.png", "file:///etc/icon.png", "https:icon.png"})
        EXPECT_TRUE(AppModel::iconURL(AppSummary{.icon = icon}).isEmpty()) << icon.toStdString();

    app().setActiveSet(appStoreSetId);
    await(app().refreshConfig());
    EXPECT_EQ(app().activeSetName(), "App Store");
}

TEST_F(AppModelAppsTest, LinkingMovesSelectionAndCodeFolderToTheStoreId)
{
    StandInStore store;
    options.lookupAddress = store.lookupAddress();
    const QString appId = makeApp();
    const QString set = openSet({"home"}, {"en"}, appId);
    const QString code = QFileInfo(writeFile("code/App.swift", "")).path();
    app().setCodeFolder(appId, code);

    EXPECT_TRUE(failureOf(app().linkApp(appId, "no link")));
    await(app().linkApp(appId, store.addApp("123", "Recipes")));
    EXPECT_EQ(app().activeApp(), "123");
    EXPECT_EQ(app().activeSet(), set);
    EXPECT_EQ(app().codeFolder("123"), code);
    EXPECT_FALSE(app().codeFolder(appId));

    // A remembered folder that no longer exists counts as none.
    QDir(code).removeRecursively();
    EXPECT_FALSE(app().codeFolder("123"));
}

TEST_F(AppModelAppsTest, DeletingAnAppKeepsOrDeletesItsSets)
{
    // Belongs to no app, so a set remains to be selected when the app's own is deleted with it.
    makeSet();
    for (const bool withSets : {false, true}) {
        const QString appId = makeApp();
        const QString set = openSet({"home"}, {"en"}, appId);
        app().setCodeFolder(appId, folder.path());
        await(app().deleteApp(appId, withSets));

        EXPECT_FALSE(app().config()->findApp(appId));
        EXPECT_FALSE(app().codeFolder(appId));
        EXPECT_TRUE(app().activeSetSummary());
        // A set that is kept loses its app but not its name or languages.
        EXPECT_EQ(app().config()->findSet(set),
                  withSets ? std::nullopt : std::optional(KesmoSet{set, "Launch", {}, QStringList{"en"}}));
    }
}

TEST_F(AppModelAppsTest, AnAppThatHasEverySetLosesNone)
{
    const QString appId = makeApp();
    makeSet({"home"}, {"en"}, appId);
    makeSet({"home"}, {"en"}, appId);

    // The refusal has to come before the first deletion, otherwise one of the two sets would
    // already be gone.
    EXPECT_EQ(failureOf(app().deleteApp(appId, true)), "Cannot delete last set");
    EXPECT_EQ(await(client().config()).sets.size(), 2);
}

TEST_F(AppModelAppsTest, AFailureHalfWayShowsWhatIsLeft)
{
    makeSet();
    const QString appId = makeApp();
    const QString set = openSet({"home"}, {"en"}, appId);
    // Sets are deleted before their app, so this failure leaves the app without its set. The model
    // must show that state despite the error and select a set that still exists.
    wire().fail("POST /api/tarnel/apps/delete");

    EXPECT_EQ(failureOf(app().deleteApp(appId, true)), "Broken");
    EXPECT_TRUE(app().config()->findApp(appId));
    EXPECT_FALSE(app().config()->findSet(set));
    EXPECT_TRUE(app().activeSetSummary());
}
