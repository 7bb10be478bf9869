#include "Net/Style/ResolvedStyle.h"
#include "State/Editor/EditorModel.h"
#include "State/Generation/GenerationModel.h"
#include "support/state/StandInTool.h"
#include "support/window/WindowTest.h"

#include <QQuickWindow>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// A piece of the search prompt, by which recorded search calls are told from the calls for pages.
// It has to match the application's wording, or the count of searches comes out as zero.
const QString discoveryPrompt = QStringLiteral("Find every distinct user-facing screen");

// The members are initialised in the order of their declaration, before the constructor's body
// runs, so that the body can already use the tool and the app's id. The launch is left to the
// tests, because many change settings or replies first.
class GenerateSheet : public WindowTest {
protected:
    GenerateSheet()
    {
        // A default for the tests that have no script of their own. A later call of playSample or
        // script in the test comes before the launch, so the application never runs with this one
        // there.
        tool.playSample();
        app().selectApp(sprout);
        // The page "blank" is there to be replaced: after a generation of two screens, the set
        // holds just "plan" and "list".
        set = openSet({"blank"}, {"en", "de"}, sprout);
        // The name turns up again in the sidebar target "set:Launch" and in the question that is
        // asked on quitting.
        await(client().updateSet(set, {.name = "Launch"}));
        app().setCodeFolder(sprout, StandInTool::sampleFolder());
        settings.setFlag("debug.generate", true);
    }

    // Gives null from generator() while there is no job, as after a finished one has been closed;
    // a test that reads the phase needs a job to exist.
    GenerationModel& generation() { return services().generation; }

    /// Launches with a remembered tool, and waits until it has found the screens.
    void discover()
    {
        // With a tool remembered and installed, the sheet passes over the choice of a tool and
        // starts the search by itself, so no click is needed here.
        settings.setString("generate.ai", "claude");
        launch();
        // The sample offers four screens and selects three of them. A failed ASSERT leaves this
        // helper alone, not the test that called it.
        ASSERT_TRUE(ui::appears("3 of 4 selected"));
    }

    // Needs the selection that discover() leaves. The first two clicks take away two of the three
    // selected screens, 3 − 2 = 1, and the button's "Render 1" confirms the count.
    void renderFirstScreen()
    {
        ui::click("Recipe");
        ui::click("Shopping List");
        ui::click("Continue");
        ui::click("Render 1");
    }

    // Being finished says just that the job has ended. A job that could store nothing reaches the
    // same phase, so the headline has to be checked afterwards.
    bool finishes()
    {
        return eventually([&] { return generation().generator()->phase() == JobPhase::finished; }, 4min);
    }

    // Takes the screen's id, such as "list", not its title "Shopping List". The label is looked up
    // inside that screen's own row, since several rows can be shown at once.
    static QString stateOf(const QString& screen) { return ui::text({"state", ui::item("progress:" + screen)}); }

    // Keeps the order of the application's pages, which lets ElementsAre check the order as well
    // as the ids.
    QStringList pageIds()
    {
        QStringList ids;
        for (const SetPage& page : app().pages())
            ids.append(page.id);
        return ids;
    }

    // Gemini is left out on purpose: one test expects it to be shown as not installed, and another
    // installs it while the application runs.
    StandInTool tool{{AITool::claude, AITool::codex}};
    const QString sprout = makeApp("Sprout");
    QString set;
};

TEST_F(GenerateSheet, GeneratesASetAndLaterUpdatesItFromTheSetMenu)
{
    launch();
    EXPECT_FALSE(ui::isEnabled("Gemini CLI"));
    EXPECT_TRUE(ui::isShown("Google · not installed"));
    ui::click("Codex CLI");
    ui::savePicture("generate-tool");
    // Return has to do what the sheet's main button does; the setting read next shows that the
    // choice was confirmed and remembered.
    ui::press("Return");
    EXPECT_EQ(settings.string("generate.ai"), "codex");

    ASSERT_TRUE(ui::appears("3 of 4 selected"));
    EXPECT_TRUE(ui::isShown("5 stickers from the app available"));
    ui::savePicture("generate-screens");
    // Going through "all" first makes "none" start from a full selection. With nothing selected
    // there is nothing to render, so Continue must be disabled.
    ui::click("Select all");
    ui::click("Select none");
    EXPECT_FALSE(ui::isEnabled("Continue"));
    ui::click("Shopping List");
    ui::click("This Week");
    ui::click("Continue");

    ui::click("Social proof");
    EXPECT_TRUE(ui::isShown({"suggestionMark", ui::item("Minimal + stickers")->parentItem()}));
    ui::fill("Your real App Store rating, e.g. 4.8", "4.9");
    ui::fill("A real review, word for word", "Dinner is solved");
    ui::savePicture("generate-style");
    // Leaving the step and coming back must not lose the rating and the review; the prompt checked
    // below still has to contain both.
    ui::click("Back");
    ui::click("Continue");
    // The second click of the double click must not start a second job. The single recorded call
    // for "plan" proves it.
    ui::doubleClick("Render 2");

    ASSERT_TRUE(ui::appears("Rendering"));
    ASSERT_TRUE(finishes());
    EXPECT_TRUE(ui::appears("Screenshots are ready"));
    EXPECT_EQ(stateOf("list"), "Done");
    ui::savePicture("generate-done");
    const auto calls = tool.calls("Page id \"plan\"");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().tool, AITool::codex);
    EXPECT_TRUE(calls.first().prompt.contains("4.9") && calls.first().prompt.contains("Dinner is solved"));
    EXPECT_THAT(pageIds(), ElementsAre("plan", "list"));
    ui::press("Return");
    EXPECT_TRUE(ui::disappears("Screenshots are ready"));
    // Closing a finished job also drops it, so the update that follows begins with a job of its
    // own.
    EXPECT_FALSE(generation().generator());

    ui::rightClick("set:Launch");
    ui::click("Update Screens from Code…");
    ASSERT_TRUE(ui::appears("Updating the screens"));
    ASSERT_TRUE(finishes());
    EXPECT_TRUE(ui::appears("Screens are updated"));
    // One call for each of the two pages. An update redraws the pages in place, so the ids and
    // their order stay as they were.
    EXPECT_EQ(tool.calls("You are UPDATING").size(), 2);
    EXPECT_THAT(pageIds(), ElementsAre("plan", "list"));
    ui::click("Done");
    EXPECT_TRUE(ui::disappears("Screens are updated"));
}

TEST_F(GenerateSheet, GoesOnInTheCornerUntilItIsStopped)
{
    // Calls for pages never end by themselves here, and each starts a child process, so that
    // stopping has to end both.
    tool.playSample(R"([{"when": "Page id", "reads": ["A.swift", "B.swift", "C.swift"], "waitsFor": "ever",
                         "startsChild": true}])"_json);
    discover();
    ui::click("Select all");
    ui::click("Continue");
    ui::click("Render 4");
    // Three calls run at once and each counts double with its child, 3 × 2 = 6. The fourth screen,
    // "settings", has to wait for a slot.
    ASSERT_TRUE(eventually([&] { return tool.running() == 6; }));
    EXPECT_EQ(stateOf("settings"), "Waiting for a free slot");
    ui::savePicture("generate-rendering");

    ui::click("Close — it keeps going in the corner");
    EXPECT_TRUE(ui::appears("Building screenshots"));
    EXPECT_TRUE(ui::isShown("Sprout · 0 screens so far"));
    ui::savePicture("generate-panel");
    ui::click("Open");
    EXPECT_TRUE(ui::appears("Rendering"));
    EXPECT_TRUE(ui::disappears("generationPanel"));
    // Opening the sheet again from the corner shows the same job; a second search call would mean
    // that it had started afresh.
    EXPECT_EQ(tool.calls(discoveryPrompt).size(), 1);

    ui::click("Stop");
    EXPECT_EQ(stateOf("plan"), "Not started");
    // Zero includes the child processes: ending just the tools would leave three running.
    EXPECT_TRUE(eventually([&] { return tool.running() == 0; }));
    ui::click("Close");
    EXPECT_TRUE(ui::disappears("Rendering"));
    EXPECT_FALSE(ui::isShown("generationPanel"));
}

TEST_F(GenerateSheet, ThePanelShieldsWhatLiesUnderIt)
{
    // A search without an end keeps the panel in its place for the whole test.
    tool.script(R"([{"waitsFor": "ever"}])"_json);
    settings.setString("generate.ai", "claude");
    launch();
    ASSERT_TRUE(ui::appears("Finding the screens…"));
    ui::press("Esc");
    // The area hides itself when it is pressed, so its visibility tells later whether the click
    // went through the panel.
    QQuickItem* const under = addToWindow("MouseArea { anchors.fill: parent; onPressed: visible = false }");
    under->setZ(0);
    // Puts the area directly beneath the panel's parent. Stacking works among siblings, and the
    // equal z leaves the order to it.
    under->stackBefore(ui::item("generationPanel")->parentItem());
    ui::click("Finding the app’s screens");
    EXPECT_TRUE(under->isVisible());
}

TEST_F(GenerateSheet, ChangingTheToolThePanelsStopAndQuittingEachEndTheSearch)
{
    tool.script(R"([{"waitsFor": "ever", "startsChild": true}])"_json);
    // The tool starts a child, so one search counts as 2. Waiting for 2 before each ending
    // matters, because 0 would also hold before the search had begun.
    const auto runs = [&](int count) { return eventually([&] { return tool.running() == count; }); };
    settings.setString("generate.ai", "claude");
    launch();
    ASSERT_TRUE(runs(2));
    ui::savePicture("generate-discovering");
    ui::click("Change");
    EXPECT_TRUE(runs(0));

    ui::click("Continue");
    ASSERT_TRUE(runs(2));
    // Esc puts the sheet away but lets the search go on in the corner, unlike "Change" above and
    // "Stop" below.
    ui::press("Esc");
    EXPECT_TRUE(ui::appears("Finding the app’s screens"));
    ui::click("Stop");
    EXPECT_TRUE(runs(0));
    EXPECT_TRUE(ui::disappears("generationPanel"));

    generation().openGenerate();
    ASSERT_TRUE(runs(2));
    quit();
    EXPECT_TRUE(runs(0));
}

TEST_F(GenerateSheet, FindsAMissingToolAgainAndRetriesAFailedSearch)
{
    // The refusal is played once. The next search falls through to the sample, which lets "Try
    // Again" succeed.
    tool.playSample(R"([{"once": true, "reply": "I would rather not."}])"_json);
    settings.setString("generate.ai", "gemini");
    launch();
    EXPECT_TRUE(ui::appears("Gemini CLI isn’t on this computer anymore"));
    EXPECT_TRUE(ui::isEnabled("Continue"));
    ui::savePicture("generate-missing");

    tool.install(AITool::gemini);
    // Finding the tool is enough to start the search with it: the refusal appears without another
    // click.
    ui::click("Look Again");
    EXPECT_TRUE(ui::appears("The AI didn’t return a screen list: I would rather not."));
    ui::savePicture("generate-failed");
    ui::click("Try Again");
    EXPECT_TRUE(ui::appears("3 of 4 selected"));
    EXPECT_EQ(tool.calls().last().tool, AITool::gemini);
}

TEST_F(GenerateSheet, AJobThatDrewNothingDoesNotClaimToBeReady)
{
    // The replies wait for "go", so that the sheet can be put into the corner before the job
    // fails.
    tool.playSample(R"([{"when": "Page id", "waitsFor": "go", "reply": "No JSON here"}])"_json);
    discover();
    renderFirstScreen();
    ASSERT_TRUE(ui::appears("Rendering"));
    ui::press("Esc");
    ASSERT_TRUE(ui::appears("Building screenshots"));
    tool.release("go");
    EXPECT_TRUE(ui::appears("Couldn’t finish"));
    ui::savePicture("generate-panel-failed");

    generation().setShowingGenerate(true);
    ASSERT_TRUE(ui::disappears("generationPanel"));
    EXPECT_TRUE(ui::isShown("Couldn’t finish"));
    EXPECT_FALSE(ui::isShown("Done"));
    ui::savePicture("generate-nothing");
    ui::click("Close");
    // The target names the panel, since its button and the sheet's share the label "Close".
    ui::click({"Close", ui::item("generationPanel")});
    EXPECT_TRUE(ui::disappears("generationPanel"));
    EXPECT_FALSE(generation().generator());
}

TEST_F(GenerateSheet, SaysWhyPagesCouldNotBePreparedOrStored)
{
    tool.playSample(R"([{"when": "Here is how the HTML", "waitsFor": "go", "reply": {"screens": {}}}])"_json);
    discover();
    // The first failure strikes before rendering begins. The sheet stays at its step, so the same
    // button can be clicked again once the route is mended.
    wire().fail("POST /api/pages", "The disk is full");
    renderFirstScreen();
    EXPECT_TRUE(eventually([] { return ui::text("sheetError").contains("The disk is full"); }));

    wire().mend("POST /api/pages");
    ui::click("Render 1");
    ASSERT_TRUE(ui::appears("Rendering"));
    EXPECT_FALSE(ui::isShown("sheetError"));
    // Set while the reply is still held back, so that the job meets the failure when it comes to
    // store its styles.
    wire().fail("POST /api/styles", "The library is locked");
    tool.release("go");
    ASSERT_TRUE(finishes());
    EXPECT_TRUE(ui::appears("Couldn’t finish"));
    EXPECT_TRUE(ui::text("sheetError").contains("The library is locked"));
}

TEST_F(GenerateSheet, SaysWhyAnUpdateCannotStart)
{
    // The sheet must not open by itself here, as the test opens it for an update instead.
    settings.setFlag("debug.generate", false);
    settings.setString("generate.ai", "claude");
    launch();
    generation().openUpdate();
    EXPECT_TRUE(ui::appears("This set has no screens made from the code to update."));
    ui::savePicture("generate-error");
    EXPECT_TRUE(ui::isShown("Close"));
    // The error comes from looking at the set's pages, before a tool is started.
    EXPECT_TRUE(tool.calls().isEmpty());
}

TEST_F(GenerateSheet, KeepsItsFooterInReachInTheSmallestWindow)
{
    // Begins at the style step without a search; the empty list of calls at the end confirms that
    // no tool took part.
    settings.setString("debug.generateStep", "style");
    launch();
    window().resize(window().minimumSize());
    ui::click("Social proof");
    ui::savePicture("generate-small");
    ui::fill("A real review, word for word", "Lovely");
    EXPECT_EQ(generation().generator()->review(), "Lovely");
    ui::click("Back");
    EXPECT_TRUE(ui::appears("3 of 3 selected"));
    EXPECT_TRUE(tool.calls().isEmpty());
}

TEST_F(GenerateSheet, QuittingWhileItMakesPagesAsksAndTheSetSaysLaterThatItWasStopped)
{
    const QString question = "Drovik is still making screenshots";
    tool.playSample(R"([{"when": "Page id", "waitsFor": "ever"}])"_json);
    discover();
    renderFirstScreen();
    ASSERT_TRUE(eventually([&] { return tool.running() > 0; }));

    const std::pair<const char*, std::function<void()>> quittings[] = {
        {"Ctrl+Q", [] { ui::press("Ctrl+Q"); }},
        {"the window's close", [&] { window().close(); }},
    };
    // Inside the loop, quit is the function from the pair and hides the fixture's quit().
    // Cancelling must leave the window open and the job rendering, or the next way of quitting
    // would have nothing to ask about.
    for (const auto& [name, quit] : quittings) {
        quit();
        ASSERT_TRUE(ui::appears(question)) << name;
        EXPECT_TRUE(ui::isShown("The pages of “Launch” are still being made. If you quit now, they stay half made."));
        ui::click("Cancel");
        EXPECT_TRUE(ui::disappears(question)) << name;
        EXPECT_TRUE(window().isVisible()) << name;
        EXPECT_EQ(generation().generator()->phase(), JobPhase::rendering) << name;
    }
    ui::press("Ctrl+Q");
    ASSERT_TRUE(ui::appears(question));
    ui::click("Stop and Quit");
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
    EXPECT_TRUE(eventually([&] { return tool.running() == 0; }));
    quit();

    // The generation sheet opens at the start, as "debug.generate" has it, and the sentence is still said.
    app().setWorkspace(Workspace::editor);
    launch();
    const QString said = "The last generation of this set was stopped before it finished. Some pages may be empty or "
                         "half made.";
    EXPECT_TRUE(eventually([&] { return editor().status().text == said; }));
    ui::press("Esc");
    EXPECT_TRUE(ui::appears(said));
    quit();
    // Without the sheet in front, the third launch shows that the sentence is said after one
    // restart and not again.
    settings.setFlag("debug.generate", false);
    launch();
    EXPECT_FALSE(ui::isShown(said));
}

TEST_F(GenerateSheet, AGenerationThatEndsWhileTheUserIsAskedLetsTheQuitGoOn)
{
    const QString question = "Drovik is still making screenshots";
    tool.playSample(R"([{"when": "Page id", "waitsFor": "go", "reply": "No JSON here"}])"_json);
    discover();
    renderFirstScreen();
    ASSERT_TRUE(eventually([&] { return tool.running() > 0; }));
    ui::press("Ctrl+Q");
    ASSERT_TRUE(ui::appears(question));
    tool.release("go");
    // Nobody answers the question. The job's end takes it away, and the quit that was asked for
    // goes through, even though the job failed.
    EXPECT_TRUE(ui::disappears(question));
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
}

TEST_F(GenerateSheet, ASizeThatTheUserSetsWhileTheTitlesAreFittedStandsInEveryLanguage)
{
    const QString title = "Plan every meal for your whole family in one calm weekly view";
    tool.playSample(QJsonArray{QJsonObject{
        {"when", "Page id \"plan\""},
        {"adds", QJsonObject{{"titles", QJsonObject{{"en", title}, {"de", title}}}}},
    }});
    app().setWorkspace(Workspace::editor);
    discover();
    // The titles have landed, and the fit waits for its first measurement, when the user sets the size. The fit
    // begins with the iPhone; the editor measures the page on the platform that it shows.
    const InterceptingCarrier::HeldReply measurement
        = wire().hold("GET /api/text-fit", [](const Request& request) { return request.query.value("os") == "ios"; });
    renderFirstScreen();
    ASSERT_TRUE(eventually([&] { return measurement.isWaiting(); }, 2min));
    ui::savePicture("generate-fitting");
    ui::click("Close — it keeps going in the corner");
    ASSERT_TRUE(ui::appears("Building screenshots"));
    ui::click("page:This Week");
    // The title's place is known once the canvas has measured the page; without it there is no
    // point to click.
    ASSERT_TRUE(eventually([&] { return editor().rects().title.has_value(); }));
    ui::settle();
    const CanvasBox box = *editor().rects().title;
    ui::clickAt("canvas", {box.cx, box.cy});
    ASSERT_EQ(editor().selection(), CanvasSelection::title());
    ui::click("Design");
    ASSERT_TRUE(ui::appears("Same style in all languages"));
    // Three nested targets, the panel, its "Type" part and the "Size" row, pick the one number
    // field that is meant.
    QQuickItem* const size = ui::item({"Size", ui::item({"Type", ui::item("designPanel")})});
    ui::fill({"number", size}, "70");
    ui::press("Return");
    // The user's size must be in the library before the fit gets its answer. The other way round,
    // the test would not show that the fit respects it.
    await(editor().flushSaves());
    measurement.release();
    ASSERT_TRUE(finishes());

    const StylesDocument stored = await(client().styles(set));
    // The size lies under the page's own key, and neither language has a value of its own.
    // Resolving "plan" for "en" or "de" therefore falls back to 70.
    EXPECT_EQ(stored.value("plan").titleSize, 70);
    for (const QString locale : {"en", "de"}) {
        SCOPED_TRACE(locale.toStdString());
        EXPECT_EQ(stored.value(localeStyleKey("plan", locale)).titleSize, std::nullopt);
        EXPECT_EQ(ResolvedStyle::resolve(stored, "plan", locale).titleSize, 70);
    }
    // The editor was open during the whole job, so its copy must agree with the library once the
    // fit is over.
    EXPECT_EQ(stored, editor().styles());
    EXPECT_EQ(ui::text({"number", size}), "70");
    EXPECT_FALSE(ui::isShown("This language has a value of its own."));
    // The computed size is a text such as "70px"; parseFloat drops the unit, so that it can be
    // compared with 70.
    const QString drawn = "parseFloat(getComputedStyle(document.querySelector('[data-kesmo-title]')).fontSize)";
    EXPECT_TRUE(eventually([&] { return evaluate(drawn).toDouble() == 70; }));
    ui::savePicture("generate-size-kept");
}

} // namespace
