#include "State/Generation/Activity.h"
#include "support/state/GenerationTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Kind = PageState::Kind;

namespace {

// Words from the two kinds of prompt, by which tools.calls counts drawing and reviewing apart.
const QString drawing = "You are making ONE";
const QString reviewing = "Here is how the HTML";

/// Screens that are one flat colour, which draw quickly and are easy to tell apart.
class ScreenshotGeneratorTest : public GenerationTest {
protected:
    using GenerationTest::GenerationTest;

    /// Finds screens of these names, for iOS in light alone. `rules` come before the plain answers.
    void choose(const QStringList& names, const QJsonValue& rules = QJsonArray())
    {
        QJsonArray screens;
        for (const QString& name : names)
            screens.append(QJsonObject{{"name", name}});
        QJsonArray script = rules.toArray();
        script += QJsonObject{{"when", "Find every"}, {"reply", screens}};
        script += R"({"when": "Here is how", "reply": {"screens": {}}})"_json;
        // Having no "when", this answer suits whatever prompt is left, so it must stay last. The
        // review's empty "screens" above it means that nothing needs correcting.
        script += R"({"reply": {"screens": {"ios": "<body style='background: red'>"}}})"_json;
        tools.script(script);
        discover({names.begin(), names.end()});
        // What becomes of the results is tested with the model.
        job().onResults = [this](ScreenResults given) -> QCoro::Task<> {
            // Keys are appended at each hand-over, so a page handed over twice would appear twice.
            stored += given.keys();
            co_return;
        };
    }

    // Reads one pixel of the page's stored iOS picture, as "#ff0000" for red, or "none" if the
    // answer is no image.
    QString colorOf(const QString& page)
    {
        const Response screen = get("/api/screen?os=ios&appearance=light&set=" + set + "&page=" + page);
        const QImage image = QImage::fromData(screen.body);
        return image.isNull() ? "none" : image.pixelColor(50, 50).name();
    }

    QStringList stored;
};

// Shortens the time limit so that a document which never finishes can be waited out within a test.
class ImpatientGeneratorTest : public ScreenshotGeneratorTest {
protected:
    ImpatientGeneratorTest()
        : ScreenshotGeneratorTest({.limit = std::chrono::seconds(15)})
    {
    }
};

TEST_F(ScreenshotGeneratorTest, DiscoveryProposesScreensAndALook)
{
    generation.openGenerate();
    job().discover(tools.detected(AITool::codex));
    settle();

    EXPECT_EQ(job().phase(), JobPhase::choosing);
    EXPECT_EQ(job().selected(), (QSet<QString>{"plan", "recipe", "list"}));
    EXPECT_EQ(job().direction(), StyleDirection::minimalStickers);
    EXPECT_THAT(log().mid(0, 3),
                ElementsAre("Reading Sprout with Codex CLI…", "Looking through the code", "Reading README.md"));
    EXPECT_EQ(tools.calls().first().folder, StandInTool::sampleFolder());
}

TEST_F(ScreenshotGeneratorTest, DiscoveryFailsWithAReason)
{
    const QString notFound = "Couldn’t find the app’s screens in this folder.";
    // The third reply is a good screen list, but the tool ends with status 1, and that outweighs
    // the list. The cases share one job, so a failed discovery must not block the next.
    const std::pair<QJsonValue, QString> cases[]{
        {R"([{"error": "Please sign in"}])"_json, "The AI didn’t return a screen list: Please sign in"},
        {R"([{"crashes": true}])"_json, notFound},
        {R"([{"reply": [{"name": "Home"}], "status": 1}])"_json, notFound},
    };
    generation.openGenerate();
    for (const auto& [script, failure] : cases) {
        tools.script(script);
        job().discover(tools.detected());
        settle();
        EXPECT_EQ(job().phase(), JobPhase::failed);
        EXPECT_EQ(job().failure(), failure);
    }

    tools.uninstall(AITool::claude);
    job().discover(tools.detected());
    settle();
    EXPECT_EQ(job().failure(), "Couldn’t start claude: No such file or directory");
}

TEST_F(ScreenshotGeneratorTest, AToolThatCannotStartFailsEveryScreen)
{
    choose({"a", "b", "c", "discover"});
    // Must follow choose, which needs the tool for discovery. The job still ends as finished, not
    // failed, though none of its four screens was made.
    tools.uninstall(AITool::claude);
    startRender();
    settle();

    EXPECT_EQ(job().phase(), JobPhase::finished);
    EXPECT_EQ(job().pageStates()["discover"], (PageState{Kind::failed, "Couldn’t start: No such file or directory"}));
    EXPECT_EQ(log().last(), "0 made, 4 couldn’t be made");
}

TEST_F(ScreenshotGeneratorTest, ABadReplyFailsOnlyItsOwnScreen)
{
    // Five screens fail in different ways. The one called huge counts as made because its iOS
    // picture works: the blank Android document and the oversized layer cost a warning each, and
    // "web" is passed over without one. With good, which has no rule and gets the plain answer,
    // that makes 2 made and 5 not.
    choose({"prose", "cut", "types", "crash", "silent", "huge", "good"}, R"([
        {"when": "id \"prose\"", "reply": " I’d rather not. "},
        {"when": "id \"cut\"", "reply": "{\"screens\": {\"ios\": \"<p>"},
        {"when": "id \"types\"", "reply": {"screens": [{"html": 5}, {"html": "<p>", "appearance": "\"><b"}]}},
        {"when": "id \"crash\"", "crashes": true},
        {"when": "id \"silent\""},
        {"when": "id \"huge\"",
         "reply": {"screens": {"ios": "<p>", "android": " ", "web": "<p>"}, "made": [{"html": "<p>", "width": 1e9}]}}
    ])"_json);
    startRender();
    settle();

    EXPECT_THAT(log(warningSymbol),
                UnorderedElementsAre("prose: I’d rather not.", R"(cut: {"screens": {"ios": "<p>)",
                                     "types: The reply had no screen to draw", "crash: Stopped with an error",
                                     "silent: Finished without making the screen",
                                     "huge: Couldn’t draw the Android screen: Need page and html",
                                     "huge: Couldn’t draw a layer: Need html, and width and height between 8 and 1400",
                                     "2 made, 5 couldn’t be made"));
    EXPECT_THAT(stored, ElementsAre("good", "huge"));
    EXPECT_FALSE(job().allDone());
}

TEST_F(ImpatientGeneratorTest, ADocumentThatHangsFailsOnlyItsOwnScreen)
{
    choose({"hangs", "good"}, R"([
        {"when": "id \"hangs\"", "reply": {"screens": {"ios": "<script>for (;;);</script>"}}},
        {"when": "id \"good\"", "waitsFor": "hanging", "reply": {"screens": {"ios": "<p>"}}}
    ])"_json);
    startRender();
    // The good screen's tool is held until now, so this request must come from the hanging
    // document. The good one is thus drawn while the other hangs or after it, and has to succeed
    // all the same.
    ASSERT_TRUE(eventually([&] { return !wire().requests("POST /api/screen-html").isEmpty(); }));
    tools.release("hanging");
    settle();

    EXPECT_TRUE(job().pageStates()["hangs"].text.startsWith("Couldn’t draw the iOS screen: "));
    EXPECT_THAT(stored, ElementsAre("good"));
}

TEST_F(ScreenshotGeneratorTest, AReviewCorrectsTheScreenAndNeverFailsIt)
{
    // The rules with "wrote for" answer the review, not the drawing. An empty correction counts as
    // a failed check and leaves the red picture in place, and without a session there is neither a
    // check nor a warning. Layers offered in a review are not drawn, hence no request for one. All
    // five screens are stored whatever the review brought.
    choose({"fixed", "same", "crashed", "botched", "unchecked"}, R"([
        {"when": "wrote for \"fixed\"",
         "reply": {"screens": {"ios": "<body style='background: blue'>"}, "made": [{"html": "<p>"}]}},
        {"when": "wrote for \"crashed\"", "crashes": true},
        {"when": "wrote for \"botched\"", "reply": {"screens": {"ios": ""}}},
        {"when": "id \"unchecked\"", "noSession": true, "reply": {"screens": {"ios": "<p>"}}}
    ])"_json);
    startRender(AITool::codex);
    settle();

    EXPECT_THAT(log("checkmark.circle"),
                UnorderedElementsAre("fixed: Corrected 1 screen to match the app", "same: Matches the app"));
    EXPECT_THAT(
        log(warningSymbol),
        UnorderedElementsAre("crashed: Couldn’t check against the app", "botched: Couldn’t check against the app"));
    EXPECT_EQ(colorOf("fixed"), "#0000ff");
    EXPECT_EQ(colorOf("botched"), "#ff0000");
    EXPECT_TRUE(wire().requests("POST /api/layer-html").isEmpty());
    EXPECT_EQ(stored.size(), 5);
    EXPECT_TRUE(job().allDone());
}

TEST_F(ScreenshotGeneratorTest, ThreeToolsRunAtMostAndAReviewGoesAheadOfQueuedScreens)
{
    // The first screen gets the plain answer, so its place passes to d and its review has to queue
    // behind b, c and d, with e still waiting. Releasing b frees one place, which the review must
    // get before e. As b has no reply it fails and asks for no review of its own, so the count
    // stays at one.
    choose({"a", "b", "c", "d", "e"}, R"([
        {"when": "id \"b\"", "waitsFor": "b"},
        {"when": "id \"c\"", "waitsFor": "never"},
        {"when": "id \"d\"", "waitsFor": "never"},
        {"when": "Here is how", "waitsFor": "never"}
    ])"_json);
    startRender();
    EXPECT_EQ(log().first(), "Making 5 screens, 3 at a time");
    ASSERT_TRUE(eventually([&] { return log("eye").size() == 1 && tools.calls(drawing).size() == 4; }));
    EXPECT_TRUE(tools.calls(reviewing).isEmpty());

    tools.release("b");
    ASSERT_TRUE(eventually([&] { return tools.calls(reviewing).size() == 1; }));
    EXPECT_EQ(job().pageStates()["e"].kind, Kind::waiting);
    EXPECT_EQ(tools.running(), 3);
}

TEST_F(ScreenshotGeneratorTest, StopEndsTheToolsAndKeepsWhatIsDone)
{
    choose({"done", "failed", "stalls"}, R"([
        {"when": "id \"failed\""},
        {"when": "id \"stalls\"", "reads": ["/a/Home.txt"], "waitsFor": "never", "startsChild": true}
    ])"_json);
    startRender();
    // Waits until one screen is done, one has failed and one is in the middle of its work, so that
    // stopping meets all three.
    ASSERT_TRUE(eventually([&] {
        return job().renderedScreens() == 1 && job().failedScreens() == 1
            && job().pageStates()["stalls"].text == "Reading Home.txt";
    }));

    job().stop();
    ASSERT_TRUE(eventually([&] { return tools.running() == 0; }));
    EXPECT_EQ(job().phase(), JobPhase::stopped);
    // Stopping resets the failed screen along with the stalled one. The finished one keeps its
    // state, but its result is not handed over.
    EXPECT_THAT(job().pageStates().values(), ElementsAre(PageState{Kind::done}, PageState{}, PageState{}));
    EXPECT_EQ(log().last(), "Stopped");
    EXPECT_TRUE(stored.isEmpty());
}

TEST_F(ScreenshotGeneratorTest, ADrawingOfAnEarlierRenderChangesNothing)
{
    // The second render's prompt contains "Bold text" and is held, then ends without a reply, so
    // it must fail. Were the first render's late drawing counted, the page would leave its working
    // state, a review would start or the summary would not say 0 made.
    choose({"home"}, R"([{"when": "Bold text", "waitsFor": "second"}])"_json);
    const auto firstDrawing = wire().hold("POST /api/screen-html");
    startRender();
    ASSERT_TRUE(eventually([&] { return firstDrawing.isWaiting(); }));

    job().setDirection(StyleDirection::boldText);
    startRender();
    firstDrawing.release();
    ASSERT_TRUE(eventually([&] { return wire().isIdle() && tools.calls(drawing).size() == 2; }));
    EXPECT_EQ(job().pageStates()["home"], (PageState{Kind::working, "Reading the code"}));

    tools.release("second");
    settle();
    EXPECT_TRUE(tools.calls(reviewing).isEmpty());
    EXPECT_THAT(log(), Contains("0 made, 1 couldn’t be made"));
}

TEST_F(ScreenshotGeneratorTest, AListenerMayStopTheJobAtAnyChange)
{
    choose({"a", "b"});
    for (const QString text : {"Reading the code", "Rendering", "Checking against the app"}) {
        // As the connection's context, this object ends the connection with each round, so the
        // next one has a single listener. The listener calls stop() from inside the job's own
        // signal, so code that emits it must expect the job to be stopped on return.
        const QObject listener;
        QObject::connect(&job(), &ScreenshotGenerator::pageStatesChanged, &listener, [&] {
            if (job().pageStates()["a"].text == text)
                job().stop();
        });
        startRender();
        settle();
        // Nothing may be left running, or it could reach into the next round, which uses the same
        // job.
        ASSERT_TRUE(eventually([&] { return tools.running() == 0 && wire().isIdle(); }));
        EXPECT_EQ(log().last(), "Stopped");
    }
}

} // namespace
