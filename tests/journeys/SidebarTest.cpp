/*
 * Works the sidebar as a user would, through rows, context menus, typing and dragging, then checks
 * the window, the app's state and the backend's library. Sets are made before launch, so the
 * window starts with them. The intercepting carrier behind wire() lets tests count requests,
 * refuse them or hold back a reply. Checks that nothing was sent come after the dialog has closed,
 * when a request would already be recorded.
 */
#include "State/Editor/EditorModel.h"
#include "State/Generation/GenerationModel.h"
#include "support/window/WindowTest.h"

#include <QQuickWindow>

using testing::ElementsAre;

namespace {

class Sidebar : public WindowTest {
protected:
    // Asks the backend instead of the window, so it shows what was saved, in stored order.
    QStringList storedLabels()
    {
        QStringList labels;
        for (const SetPage& page : await(client().pages(app().activeSet())))
            labels << page.label;
        return labels;
    }

    // For an entry with a submenu, such as "Move to App", the menu is left open for the caller to
    // go on.
    void chooseInMenuOf(const QString& row, const QString& title)
    {
        ui::rightClick(row);
        ui::click(title);
    }
};

TEST_F(Sidebar, SelectsSetsAndListsPagesOnlyInTheEditor)
{
    const QString other = makeSet({"intro"});
    await(client().updateSet(other, {.name = "Summer"}));
    openSet({"home", "list"}, {"en", "de"});
    launch();
    EXPECT_TRUE(ui::isShown({"2", ui::item("set:Launch")}));
    EXPECT_FALSE(ui::isShown("page:home"));
    ui::savePicture("gallery");

    ui::click("Editor");
    ui::click("page:list");
    EXPECT_EQ(app().activePage(), "list");
    EXPECT_THAT(ui::text("windowSubtitle").toStdString(), testing::MatchesRegex("list · .+ English.* · Android"));
    ui::rightClick("page:list");
    ui::savePicture("editor");
    ui::press("Esc");

    ui::click("set:Summer");
    EXPECT_TRUE(ui::appears("page:intro"));
    EXPECT_EQ(ui::text("windowTitle"), "Summer");
    ui::rightClick("page:intro");
    // This set has a single page, so there is nothing to leave behind after a removal and no other
    // page to take the background.
    EXPECT_FALSE(ui::isEnabled("Remove from Set"));
    EXPECT_FALSE(ui::isEnabled("Use This Background on All Pages"));
}

TEST_F(Sidebar, RenamesASetVerbatimAndDropsABlankName)
{
    openSet();
    launch();

    chooseInMenuOf("set:Launch", "Rename…");
    // The line break confirms the dialog. A name of blanks alone must close it without a request.
    ui::type("   \n");
    ASSERT_TRUE(ui::disappears("Rename set"));
    EXPECT_THAT(wire().requests("PATCH /api/sets"), testing::IsEmpty());

    chooseInMenuOf("set:Launch", "Rename…");
    EXPECT_EQ(ui::text("Name"), "Launch");
    ui::type("  <b>A</b> ");
    ui::savePicture("rename");
    ui::press("Enter");
    // Only the blanks around the name are dropped; the tags stay as typed and show as plain text
    // in both row and title.
    EXPECT_TRUE(ui::appears("set:<b>A</b>"));
    EXPECT_EQ(window().title(), "<b>A</b>");
}

TEST_F(Sidebar, ReportsARefusalAndKeepsTheSet)
{
    // A second set is needed, because "Delete…" is disabled for the last one.
    await(client().createSet("Other", {}, {}));
    openSet();
    launch();
    // Refuses only this route, so everything else the window asks for is still answered.
    wire().fail("DELETE /api/sets", "The disk is full");

    chooseInMenuOf("set:Launch", "Delete…");
    ui::click("Delete");
    ASSERT_TRUE(ui::appears("Couldn’t do that"));
    EXPECT_TRUE(ui::isShown("The disk is full"));
    ui::click("OK");
    EXPECT_TRUE(ui::disappears("Couldn’t do that"));
    EXPECT_TRUE(ui::isShown("set:Launch"));
}

TEST_F(Sidebar, DeletesASetOnlyWhenConfirmed)
{
    await(client().createSet("Other", {}, {}));
    const QString set = openSet();
    launch();

    chooseInMenuOf("set:Launch", "Delete…");
    ASSERT_TRUE(ui::appears("Delete “Launch”?"));
    // Return must not confirm the deletion; the check below would find a request if it did.
    ui::press("Return");
    ui::press("Esc");
    ASSERT_TRUE(ui::disappears("Delete “Launch”?"));
    EXPECT_THAT(wire().requests("DELETE /api/sets"), testing::IsEmpty());

    chooseInMenuOf("set:Launch", "Delete…");
    ui::click("Delete");
    EXPECT_TRUE(ui::disappears("set:Launch"));
    // The row could vanish from the window alone, so the library is asked as well.
    EXPECT_FALSE(await(client().config()).findSet(set));

    // The library keeps its last set.
    ui::rightClick("set:Other");
    EXPECT_FALSE(ui::isEnabled("Delete…"));
}

TEST_F(Sidebar, MovesTheActiveSetToAnAppAndBack)
{
    const QString food = makeApp("Food & Drink");
    const QString set = openSet();
    launch();

    chooseInMenuOf("set:Launch", "Move to App");
    EXPECT_FALSE(ui::isEnabled("Unassigned"));
    EXPECT_LT(ui::item("Food & Drink")->y(), ui::item("Unassigned")->y());
    ui::savePicture("move");
    ui::click("Food & Drink");
    // Moving the active set takes the app selection along with it.
    ASSERT_TRUE(eventually([&] { return app().activeApp() == food; }));
    EXPECT_TRUE(ui::isShown("New set in Food & Drink  Ctrl+N"));

    chooseInMenuOf("set:Launch", "Move to App");
    EXPECT_FALSE(ui::isEnabled("Food & Drink"));
    ui::click("Unassigned");
    EXPECT_TRUE(eventually([&] { return !app().config()->findSet(set)->appId; }));
}

TEST_F(Sidebar, ALaterPageEditDoesNotUndoOneThatIsStillBeingSaved)
{
    openSet({"home", "list", "detail"});
    app().setWorkspace(Workspace::editor);
    launch();

    // Taken before the first edit, so all three are made while the first save has no reply. An
    // edit worked out from the old list would bring "home" back. Done rightly, home, list, detail
    // becomes list, detail, then the renamed list alone.
    const auto firstSave = wire().hold("POST /api/pages");
    chooseInMenuOf("page:home", "Remove from Set");
    chooseInMenuOf("page:list", "Rename…");
    ui::type(" Recipes \n");
    chooseInMenuOf("page:detail", "Remove from Set");
    firstSave.release();

    EXPECT_TRUE(ui::disappears("page:detail"));
    EXPECT_THAT(storedLabels(), ElementsAre("Recipes"));
    // The active page has to be one that still exists, and this is the only one left.
    EXPECT_EQ(app().activePage(), "list");
}

TEST_F(Sidebar, GivesAPagesBackgroundToTheOthers)
{
    openSet();
    app().setWorkspace(Workspace::editor);
    launch();
    editor().setStyle(StyleField::gradFrom, "#123456");

    chooseInMenuOf("page:home", "Use This Background on All Pages");
    EXPECT_EQ(editor().resolved("list", "en").gradFrom, "#123456");
}

TEST_F(Sidebar, IsResizedWithinItsLimitsAndCanBeHidden)
{
    openSet();
    launch();

    // Both drags go well past a limit, so the widths show where the edge stops: 300 at most and
    // 200 at least.
    ui::drag("sidebarEdge", {3, 200}, {400, 200});
    ui::settle();
    EXPECT_EQ(ui::item("set:Launch")->width(), 300);
    ui::drag("sidebarEdge", {3, 200}, {-250, 200});
    ui::settle();
    EXPECT_EQ(ui::item("set:Launch")->width(), 200);

    ui::click("Hide Sidebar");
    EXPECT_TRUE(ui::disappears("set:Launch"));
    ui::press("F9");
    EXPECT_TRUE(ui::appears("set:Launch"));
}

TEST_F(Sidebar, TheStoreListingIsReadOnly)
{
    // The screenshot's address is on this computer, so the test doesn't reach for the network.
    const QJsonValue listing = R"({"name": "Recipes", "screenshotUrls": ["http://127.0.0.1:1/a.png"]})"_json;
    await(app().addListedApp("123", listing.toObject(), {}));
    app().setWorkspace(Workspace::editor);
    launch();

    ui::click("App Store");
    EXPECT_EQ(ui::text("windowSubtitle"), "Live listing");
    EXPECT_FALSE(ui::isShown("Add Page"));
    for (const char* control : {"iOS", "Light", "Export PNG", "Style"})
        EXPECT_FALSE(ui::isEnabled(control)) << control;
    ui::click("Gallery");
    EXPECT_FALSE(ui::isEnabled("Export All"));
    EXPECT_FALSE(ui::isEnabled("Regenerate"));
}

TEST_F(Sidebar, UpdatesTheSetUnderThePointerOnceThereIsACodeFolder)
{
    const QString recipes = makeApp();
    const QString other = makeSet({"intro"}, {"en"}, recipes);
    await(client().updateSet(other, {.name = "Summer"}));
    app().selectApp(recipes);
    openSet({"home"}, {"en"}, recipes);
    launch();

    ui::rightClick("set:Summer");
    EXPECT_FALSE(ui::isEnabled("Update Screens from Code…"));
    // The menu stays open while the folder is set, and there is no second right click: the entry
    // has to become enabled in place.
    app().setCodeFolder(recipes, folder.path());
    ui::click("Update Screens from Code…");
    EXPECT_TRUE(eventually([&] { return services().generation.isShowingGenerate(); }));
    // "Launch" was opened last, so this shows that the command went to the row under the pointer
    // and made that set active.
    EXPECT_EQ(app().activeSet(), other);
}

} // namespace
