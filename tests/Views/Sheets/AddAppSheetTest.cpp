/*
 * Walks the wizard that adds an app, from a store link or typed name to the summary, and checks
 * what reached the server and what the app model and the generation state hold afterwards. The
 * fixture opens the wizard in a small window and moves on by pressing Continue and waiting for the
 * next step's title, so each helper relies on the step that the one before it left on show.
 * Replies are failed, held or mended by route, which lets the tests cover retries, overtaken
 * lookups and a wizard closed in mid-request. A route must be held or failed before the click that
 * sends the request.
 */
#include "support/state/StandInTool.h"
#include "support/window/SheetTest.h"

using testing::ElementsAre;

namespace {

const QString linkField = "Link — optional";
const QString lookupRoute = "POST /api/tarnel/lookup";
const QString notFound = "Couldn’t find that app on the App Store — you can still add it by name.";

class AddAppSheet : public SheetTest {
protected:
    void open()
    {
        launchSmall();
        sheets().addApp();
    }

    // A fatal assertion in a helper returns from the helper alone, so the calling test still runs
    // its next lines after a title that did not come.
    void continueTo(const QString& title)
    {
        ui::click("Continue");
        ASSERT_TRUE(ui::appears(title));
    }

    // Starts on the platform step, with at least one platform chosen, and accepts the two steps
    // between as they stand.
    void skipToSummary()
    {
        for (const char* title : {"Connect the app’s code", "About the app", "Ready to add"})
            continueTo(title);
    }

    // Goes from the first step to the summary but leaves Add App unpressed, so that a test can set
    // up a failure or a held reply first.
    void nameAnIosApp(const QString& name)
    {
        ui::fill("e.g. Dishova", name);
        continueTo("Where does it run?");
        ui::click("platform:ios");
        skipToSummary();
    }
};

TEST_F(AddAppSheet, CollectsEveryStepAndHandsOverToGeneration)
{
    const StandInTool tool;
    open();
    // Blanks do not count as a name. The next text is typed after them, so the field then holds
    // two blanks, Notes and one more blank.
    ui::fill("e.g. Dishova", "  ");
    EXPECT_FALSE(ui::isEnabled("Continue"));
    ui::type("Notes ");
    ui::savePicture("wizard-1");
    ui::press("Return");

    ASSERT_TRUE(ui::appears("Where does it run?"));
    EXPECT_FALSE(ui::isEnabled("Continue"));
    ui::click("platform:android");
    ui::savePicture("wizard-2");
    // Android was chosen first, yet the request below lists ios before android: the order of the
    // clicks does not matter.
    ui::click("platform:ios");
    ui::press("Return");

    ui::item("Connect the app’s code");
    // The tool sends what it reads to its maker.
    EXPECT_TRUE(ui::appears("Only the AI you choose reads the folder, under your own plan"));
    EXPECT_FALSE(ui::isShown("Stays on this computer — never uploaded"));
    ui::savePicture("wizard-3");
    // Each offered folder answers one dialog. This one is picked and disconnected again, the
    // second is kept, and the third dialog finds no answer left and counts as cancelled.
    offerFolder("wrong");
    ui::click("Choose the app’s folder…");
    ui::click("Disconnect");
    const QString code = offerFolder("notes-app");
    ui::click("Choose the app’s folder…");
    // A cancelled dialog keeps the folder.
    ui::click("notes-app");
    // The dialog's caption takes the name as typed, with its blanks, while the request further
    // down carries it trimmed to Notes.
    EXPECT_THAT(
        dialogs.shown,
        testing::AllOf(testing::SizeIs(3), testing::Each("Choose the folder that holds   Notes ’s source code")));
    ui::savePicture("wizard-3-connected");

    continueTo("About the app");
    // The text is typed without choosing a field, so the step must have settled with the focus in
    // its description.
    ui::settle();
    ui::type(" Keeps notes");
    // Shift+Return breaks the line within the description, where a plain Return would go on to the
    // next step. The blanks at both ends are trimmed, the break inside stays.
    ui::press("Shift+Return");
    ui::type("tidy ");
    ui::savePicture("wizard-about");
    // A blank audience is left out of the profile: the request below has no such key.
    ui::fill("Families on a budget", "  ");
    ui::click("category");
    ui::savePicture("wizard-4");
    ui::click("Food & Drink");
    ui::press("Return");
    EXPECT_TRUE(ui::appears("Keeps notes\ntidy · Food & Drink"));
    ui::savePicture("wizard-5");
    ui::press("Return");

    ASSERT_TRUE(eventually([&] { return generation().isShowingGenerate(); }));
    EXPECT_FALSE(ui::isShown("Ready to add"));
    EXPECT_EQ(lastBody("POST /api/tarnel/apps/unlisted"), R"({"name": "Notes", "developer": "", "profile":
        {"platforms": ["ios", "android"], "about": "Keeps notes\ntidy", "category": "Food & Drink"}})"_json);
    EXPECT_EQ(app().activeSetName(), "Notes v1");
    EXPECT_EQ(app().os(), DeviceOS::ios);
    EXPECT_EQ(app().codeFolder(*app().activeApp()), code);
    EXPECT_EQ(generation().generator()->setId(), app().activeSet());
    // An app that is added by name alone never asks the store.
    EXPECT_TRUE(wire().requests(lookupRoute).isEmpty());
}

TEST_F(AddAppSheet, LooksALinkUpOnceAndAgainAfterAFailure)
{
    const QString link = store.addApp("123", "Harbor");
    open();
    ui::fill(linkField, " " + link);
    // Return in the link field looks the link up and stays on this step, with the name filled in
    // from the listing.
    ui::press("Return");
    ASSERT_TRUE(ui::appears("Found on the App Store — Example Studio"));
    EXPECT_EQ(ui::text("e.g. Dishova"), "Harbor");
    EXPECT_TRUE(eventually([] { return !ui::item("heroIcon")->property("isEmpty").toBool(); }));
    ui::savePicture("wizard-found");
    continueTo("Where does it run?");
    EXPECT_TRUE(ui::isEnabled("Continue"));
    // Continue reuses the listing that Return fetched, so there is still only one request.
    EXPECT_EQ(wire().requests(lookupRoute).size(), 1);

    ui::click("Back");
    // The link stays the same, but Return asks for it again and this time fails. With the name
    // emptied too, Continue has nothing to go on with and the first step stays.
    wire().fail(lookupRoute);
    ui::fill("e.g. Dishova", "");
    ui::click(linkField);
    ui::press("Return");
    ASSERT_TRUE(ui::appears(notFound));
    ui::savePicture("wizard-not-found");
    ui::click("Continue");
    EXPECT_TRUE(ui::isShown("Add an app"));

    wire().mend(lookupRoute);
    // Continue looks the link up by itself once the route answers again; no second Return is
    // needed.
    continueTo("Where does it run?");
    skipToSummary();
    EXPECT_TRUE(ui::appears("From the App Store"));
}

TEST_F(AddAppSheet, DropsAnOvertakenLookupAndLooksUpALinkEditedMeanwhile)
{
    const QString first = store.addApp("1", "First");
    const QString second = store.addApp("2", "Second");
    const QString third = store.addApp("3", "Third");
    open();
    // Both holds are placed before any typing, so that the two lookups are under way together when
    // the third link is typed.
    const auto slow = wire().hold(lookupRoute);
    const auto newer = wire().hold(lookupRoute);
    ui::fill(linkField, first + "\n");
    ui::fill(linkField, second + "\n");
    // Typed without a Return, so this link starts no lookup yet. The name therefore becomes Second
    // below, and Third only after Continue.
    ui::fill(linkField, third);
    ASSERT_TRUE(eventually([&] { return slow.isWaiting() && newer.isWaiting(); }));
    slow.release();
    newer.release();
    ASSERT_TRUE(eventually([] { return ui::isEnabled("Continue"); }));
    EXPECT_EQ(ui::text("e.g. Dishova"), "Second");

    continueTo("Where does it run?");
    skipToSummary();
    EXPECT_TRUE(ui::appears("Third"));
}

TEST_F(AddAppSheet, AddingAStoreAppAgainKeepsItsFolderAndDescription)
{
    const QString link = store.addApp("123", "Harbor");
    const StoreListing listing = await(client().lookupApp(link));
    // The app is in the library with a description, an audience and a folder before the wizard
    // meets it again through its link.
    await(app().addListedApp("123", listing.info, {{"about", "Tides"}, {"audience", "Sailors"}}));
    const QString code = offerFolder("harbor");
    app().setCodeFolder("123", code);

    open();
    ui::fill(linkField, link);
    for (const char* title : {"Where does it run?", "Connect the app’s code", "About the app"})
        continueTo(title);
    // Only the audience is changed, so the description must come through as Tides.
    ui::fill("Families on a budget", "Surfers");
    continueTo("Ready to add");
    ui::click("Add App");
    ASSERT_TRUE(ui::disappears("Ready to add"));
    EXPECT_EQ(app().activeAppSummary()->about, "Tides");
    EXPECT_EQ(app().activeAppSummary()->audience, "Surfers");
    EXPECT_EQ(app().codeFolder("123"), code);
    EXPECT_FALSE(generation().isShowingGenerate());
}

TEST_F(AddAppSheet, ARetryAfterAFailureAddsTheAppOnceWithItsLatestName)
{
    open();
    nameAnIosApp("Notes");
    // Only the request for the set fails, so the app itself may already be stored as Notes. The
    // retry must rename that one and not add a second.
    wire().fail("POST /api/sets", "The disk is full");
    ui::click("Add App");
    ASSERT_TRUE(ui::appears("The disk is full"));

    wire().mend("POST /api/sets");
    // Four steps back lead from the summary to the name.
    for (int step = 0; step < 4; ++step)
        ui::click("Back");
    ui::fill("e.g. Dishova", "Jotter");
    continueTo("Where does it run?");
    skipToSummary();
    ui::click("Add App");
    ASSERT_TRUE(ui::disappears("Ready to add"));
    EXPECT_THAT(app().apps(), ElementsAre(testing::Field(&AppSummary::name, "Jotter")));
    EXPECT_EQ(app().activeSetName(), "Jotter v1");
}

TEST_F(AddAppSheet, FinishesAddingAfterItWasClosedAndLeavesTheNextWizardAlone)
{
    open();
    nameAnIosApp("Notes");
    const auto reply = wire().hold("POST /api/tarnel/apps/unlisted");
    ui::click("Add App");
    ui::press("Esc");
    ASSERT_TRUE(ui::disappears("Ready to add"));
    // A second wizard is open while the first one's request still waits, and it must start empty.
    sheets().addApp();
    EXPECT_EQ(ui::text("e.g. Dishova"), "");

    reply.release();
    // Waiting for an idle wire as well gives late replies the time to disturb the new wizard
    // before it is checked.
    EXPECT_TRUE(eventually([&] { return app().activeSetName() == "Notes v1" && wire().isIdle(); }));
    EXPECT_TRUE(ui::isShown("Add an app"));
}

TEST_F(AddAppSheet, OpensAtTheStartOnTheStepOfTheDeveloperSwitch)
{
    // Steps count from 0, so 2 is the third step. A number past the last step, such as 7, opens
    // the first. The setting is written before each launch.
    for (const auto& [step, title] : {std::pair{2, "Connect the app’s code"}, {7, "Add an app"}}) {
        settings.setNumber("debug.addAppStep", step);
        launch();
        EXPECT_TRUE(ui::appears(title));
        quit();
    }
}

} // namespace
