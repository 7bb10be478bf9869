/*
 * Switches between apps and the sets without an app through the switcher's menu, and checks the
 * header, the active set and the entries for editing and updating.
 */
#include "support/window/SheetTest.h"

namespace {

class AppSwitcher : public SheetTest {
protected:
    bool headerShows(const QString& text) { return ui::appears({text, ui::item("appSwitcher")}); }
};

TEST_F(AppSwitcher, SwitchesAmongAppsAndTheUnassignedSets)
{
    // The first letter is an e followed by a combining accent. The header must capitalise both
    // together, which a cut after one QChar would lose.
    const QString id = makeApp("e\u0301cole");
    await(client().updateApp(id, {.developer = "Studio"}));
    makeSet({"home"}, {"en"}, id);
    makeSet({"home"}, {"en"}, id);
    for (int number = 0; number < 14; ++number)
        makeApp(QString("App %1").arg(number));
    openSet();
    // With no app selected, the one set made without an app is what the header counts.
    app().selectApp(std::nullopt);
    launchSmall();
    EXPECT_TRUE(headerShows("Unassigned") && headerShows("1 set"));

    ui::click("appSwitcher");
    // Updating from code is disabled here, where no app is selected.
    EXPECT_FALSE(ui::isEnabled("Update Screens from Code…"));
    ui::click("app:e\u0301cole");
    EXPECT_TRUE(headerShows("Studio · 2 sets") && headerShows("E\u0301"));
    EXPECT_EQ(app().activeSetSummary()->appId, id);

    ui::click("appSwitcher");
    ui::hover("app:App 3");
    ui::savePicture("app-switcher");
    ui::click("Edit “e\u0301cole”…");
    ui::click("Cancel (Esc)");

    ui::click("appSwitcher");
    ui::click("unassignedSets");
    EXPECT_TRUE(headerShows("Unassigned"));
}

TEST_F(AppSwitcher, StartsAnUpdateOfAnAppWithCode)
{
    const QString id = makeApp();
    openSet({"home"}, {"en"}, id);
    launchSmall();
    // The entry for an update needs a code folder, so the folder is set before the menu opens.
    app().setCodeFolder(id, offerFolder("code"));
    ui::click("appSwitcher");
    ui::click("Update Screens from Code…");
    ASSERT_TRUE(eventually([&] { return generation().isShowingGenerate(); }));
    EXPECT_TRUE(generation().generator()->wantsUpdate);
}

} // namespace
