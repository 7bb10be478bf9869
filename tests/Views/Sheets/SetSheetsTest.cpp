/*
 * Covers the sheets that make a set, add a page and pick a set's languages, together with the two
 * functions behind them that order sets and name pages. The sheet tests prepare the library
 * through the client or the app model, enter their input in the window and compare the stored
 * result. Most make the request fail once and repeat it, to show that the input outlives the
 * failure.
 */
#include "Views/Sheets/Sets/AddPageState.h"
#include "Views/Sheets/Sets/NewSetState.h"
#include "support/window/SheetTest.h"

#include <QQuickWindow>

using testing::ElementsAre;
using testing::Field;

namespace {

class NewSetSheet : public SheetTest { };
class AddPageSheet : public SheetTest {
protected:
    auto hasId(const char* id) { return Field(&SetPage::id, id); }
};
class LanguagePicker : public SheetTest { };

TEST(NewestFirst, OrdersByTheNumberThatEndsTheId)
{
    // The numbers 12 and 5 come first, the larger one ahead, and a dash after the number does no
    // harm. Ids without a number follow in the order given. The last id's number is too large for
    // 64 bits and counts as none.
    QStringList ids;
    for (const KesmoSet& set : newestFirst({{"a-5"}, {"default"}, {"b-12-"}, {"c-x"}, {"d-99999999999999999999"}}))
        ids << set.id;
    EXPECT_THAT(ids, ElementsAre("b-12-", "a-5", "default", "c-x", "d-99999999999999999999"));
}

TEST_F(NewSetSheet, WithoutCodeMakesABlankSetUnderTheDefaultName)
{
    const QString id = makeApp();
    makeSet({"home"}, {"en"}, id);
    // The app now has two sets, so the next default name ends in v3.
    openSet({"home"}, {"en"}, id);
    launchSmall();
    ui::press("Ctrl+N");
    EXPECT_FALSE(ui::isEnabled("Generate with AI") || ui::isEnabled("Update an existing set"));
    // The name that an empty field stands for.
    EXPECT_EQ(ui::item("setName")->property("placeholderText"), "Recipes v3");
    // Blanks count as an empty field, so the default name is used.
    ui::type("  ");
    wire().fail("POST /api/sets", "The disk is full");
    ui::press("Return");
    ASSERT_TRUE(ui::appears("The disk is full"));
    ui::savePicture("new-set-failed");

    wire().mend("POST /api/sets");
    ui::click("Create");
    // The set is made in the background, so its name and pages are read only once that has ended.
    ASSERT_TRUE(eventually([&] { return !app().isCreatingSet(); }));
    EXPECT_EQ(app().activeSetName(), "Recipes v3");
    EXPECT_EQ(app().pages().size(), 5);
    EXPECT_FALSE(generation().isShowingGenerate());
}

TEST_F(NewSetSheet, UpdatesACopyOfTheChosenSet)
{
    const QString id = makeApp();
    // The two sets differ in their page, old or new, which later tells which of them was copied.
    await(client().updateSet(makeSet({"old"}, {"en"}, id), {.name = "Spring"}));
    openSet({"new"}, {"en"}, id);
    app().setCodeFolder(id, offerFolder("code"));
    launchSmall();
    ui::click("New Set");
    // The set on show is proposed as the source until another is chosen.
    EXPECT_EQ(ui::text("sourceSet"), "Launch");
    ui::savePicture("new-set");
    ui::click("sourceSet");
    ui::click("Spring");
    // The line break submits the sheet, and the blanks around the name are trimmed.
    ui::fill("setName", " Summer \n");
    ASSERT_TRUE(eventually([&] { return generation().isShowingGenerate(); }));
    EXPECT_EQ(app().activeSetName(), "Summer");
    EXPECT_THAT(app().pages(), ElementsAre(Field(&SetPage::id, "old")));
    EXPECT_TRUE(generation().generator()->wantsUpdate);
}

TEST_F(NewSetSheet, GeneratesTheFirstSetOfAnAppEvenIfClosedMeanwhile)
{
    const QString id = makeApp();
    app().setCodeFolder(id, offerFolder("code"));
    launchSmall();
    app().selectApp(id);
    const auto reply = wire().hold("POST /api/sets");
    ui::click("New Set");
    ui::click("Continue");
    // Closing the sheet does not call off the set that is being made: its reply still leads on to
    // generation.
    ui::press("Esc");
    ASSERT_TRUE(ui::disappears("Continue"));
    reply.release();
    ASSERT_TRUE(eventually([&] { return generation().isShowingGenerate(); }));
    EXPECT_EQ(app().activeSetName(), "Recipes v1");
    // An app without sets has nothing to update, so this is a fresh generation.
    EXPECT_FALSE(generation().generator()->wantsUpdate);
}

TEST(NewPageID, IsASlugOfTheLabelThatNoPageHas)
{
    const QStringList existing{"page", "page-2", "gift-promo-2"};
    // Runs of other characters become one dash, and none is left at the end. The last label has no
    // usable letter and falls back to page; that and page-2 are taken, so it gets page-3. The id
    // gift-promo is free although gift-promo-2 exists.
    for (const auto& [label, id] : {std::pair{"Gift promo", "gift-promo"},
                                    {"Hello   World__2", "hello-world-2"},
                                    {"Don't stop!", "don-t-stop"},
                                    {"Привет", "page-3"}})
        EXPECT_EQ(newPageID(label, existing), id);
}

TEST_F(AddPageSheet, AppendsToTheStoredListAndSavesNothingWithoutIt)
{
    openSet({"home", "gift-promo"});
    launchSmall();
    wire().fail("GET /api/pages", "The library is busy");
    await(app().loadPages());
    // Counted here because preparing the set may have sent such requests already.
    const qsizetype saves = wire().requests("POST /api/pages").size();

    sheets().addPage();
    EXPECT_FALSE(ui::isEnabled("Add") || ui::isEnabled("Your code (MCP)") || ui::isShown("App screen"));
    ui::type(" Gift promo \n");
    ui::press("Esc");
    // The sheet is still open with its text after Return and Esc, so Add can be pressed.
    ui::click("Add");
    ASSERT_TRUE(ui::appears("The library is busy"));
    ui::savePicture("add-page");
    // As long as the stored list cannot be read, nothing is written, so no page in it can be lost.
    EXPECT_EQ(wire().requests("POST /api/pages").size(), saves);

    wire().mend("GET /api/pages");
    ui::click("Add");
    ASSERT_TRUE(ui::disappears("Add a page"));
    // The id gift-promo is taken, so the new page gets the ending -2, while its label stays as
    // typed, without the blanks.
    EXPECT_THAT(app().pages(), ElementsAre(hasId("home"), hasId("gift-promo"), SetPage{"gift-promo-2", "Gift promo"}));
    EXPECT_EQ(app().activePage(), "gift-promo-2");
}

TEST_F(AddPageSheet, OffersEachBuiltInScreenOnce)
{
    const AppConfig config = await(client().config());
    // The built-in screens are offered for this one app, so it must be in the library first.
    await(client().trackApp(*config.pagesAppId, {{"name", "Sample"}}));
    openSet({"intro"}, {"en"}, config.pagesAppId);
    launchSmall();
    for (const PageRef& builtin : config.pages) {
        sheets().addPage();
        // Each round proposes the first built-in screen that the set does not have yet, so the
        // rounds follow the order of the configuration.
        EXPECT_EQ(ui::text("builtinScreen"), builtin.label);
        ui::savePicture("add-page-builtin");
        ui::click("Add");
        ASSERT_TRUE(ui::disappears("Add a page"));
        EXPECT_EQ(app().pages().last(), (SetPage{builtin.id, builtin.label, PageSource::builtin, builtin.id}));
    }
    sheets().addPage();
    EXPECT_TRUE(ui::appears("This set already has every coded screen."));
    EXPECT_FALSE(ui::isEnabled("Add"));
}

TEST_F(LanguagePicker, SavesTheChoiceInTheOfferedOrderFromAListThatScrolls)
{
    const QString set = openSet({"home"}, {"en", "de"});
    launchSmall();
    ui::rightClick("set:Launch");
    ui::click("Languages…");
    const QString total = QString::number(app().config()->offeredLocales().size());
    EXPECT_TRUE(ui::appears("2 of " + total));
    ui::savePicture("language-picker");
    QQuickItem* const all = ui::item("All");
    // The buttons stay inside the window however long the list is.
    EXPECT_LT(all->mapToScene({0, all->height()}).y(), window().height());

    // Tab brings what it reaches into view.
    QQuickItem* const last = ui::item("language:vi");
    // The bound ends the loop if the focus never gets there; the check after it then tells whether
    // the row was brought into view.
    for (int presses = 0; presses < 60 && !last->hasActiveFocus(); ++presses)
        ui::press("Tab");
    EXPECT_LT(last->mapToScene({}).y(), all->mapToScene({}).y());

    ui::click("None");
    // No choice at all stands for every language.
    EXPECT_TRUE(ui::isShown("Every language"));
    ui::click("language:vi");
    ui::click("language:ar");
    // Esc does not discard the choice here: Save is still there and sends it.
    ui::press("Esc");
    wire().fail("PATCH /api/sets", "The disk is full");
    ui::click("Save");
    ASSERT_TRUE(ui::appears("The disk is full"));

    wire().mend("PATCH /api/sets");
    ui::click("Save");
    ASSERT_TRUE(ui::disappears("Save"));
    // Chosen as vi and then ar, but stored in the order in which the languages are offered.
    EXPECT_EQ(app().config()->findSet(set)->locales, QStringList({"ar", "vi"}));
}

} // namespace
