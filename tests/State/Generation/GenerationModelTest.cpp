#include "Net/Style/KesmoLayer.h"
#include "State/Editor/EditorSession.h"
#include "State/Generation/Activity.h"
#include "State/Generation/Pages/UpdatedPages.h"
#include "support/TestPictures.h"
#include "support/state/GenerationTest.h"

using testing::ElementsAre;

namespace {

class GenerationModelTest : public GenerationTest {
protected:
    // Fetches the styles anew at each call, so lists taken before and after a job can be compared.
    QList<KesmoLayer> layersOf(const QString& key) { return KesmoLayer::list(await(client().styles(set)).value(key)); }

    QByteArray screenOf(const QString& page, ThemeName appearance)
    {
        return await(PageSlot{.appearance = appearance}.fetch(client(), set, page));
    }
};

class WholeGenerationTest : public GenerationModelTest, public testing::WithParamInterface<AITool> { };

INSTANTIATE_TEST_SUITE_P(Tools, WholeGenerationTest, testing::ValuesIn(allAITools),
                         [](const auto& info) { return rawValue(info.param).toStdString(); });

TEST_P(WholeGenerationTest, FillsTheJobsSetThoughAnotherBecameActive)
{
    discover({"list", "plan"}, GetParam());
    job().setDirection(StyleDirection::playful);
    // Opening another set after discovery makes it the active one. The job must go on writing to
    // the set it began with, and the other set's single page must stay as it was.
    const QString other = openSet({"kept"}, {"fr"}, appId);
    const int renderVersion = app().renderVersion();
    startRender(GetParam());
    settle();

    EXPECT_TRUE(job().allDone());
    EXPECT_EQ(log().last(), "All 2 screens made");
    EXPECT_EQ(job().notices().size(), 1);
    EXPECT_EQ(app().renderVersion(), renderVersion + 3);
    EXPECT_THAT(await(client().pages(other)), ElementsAre(SetPage{"kept", "kept"}));
    // The stored order is plan, then list, although discover names list first. The prompt below
    // agrees, as it calls list the second of two.
    EXPECT_THAT(await(client().pages(set)),
                ElementsAre(SetPage{"plan", "This Week"}, SetPage{"list", "Shopping List"}));
    EXPECT_EQ(app().screenFiles(set)["list"], "Views/ListView.swift");
    EXPECT_NE(screenOf("plan", ThemeName::light), screenOf("plan", ThemeName::dark));
    EXPECT_EQ(await(client().texts(set))["plan"]["de"].title, "Abendessen,\nfertig *geplant*");

    const KesmoStyle second = await(client().styles(set))["list"];
    EXPECT_EQ(second.gradFrom, "#FDE987");
    EXPECT_EQ(second.gradAngle, 160);
    EXPECT_EQ(second.titleFont, "nunito");
    EXPECT_EQ(second.phoneRotateZ, 5);
    ASSERT_EQ(layersOf("list").size(), 5);
    EXPECT_EQ(layersOf("list").first().name, "Lemon");
    EXPECT_EQ(layersOf("list").first().x, 559);
    EXPECT_EQ(wire().requests("POST /api/layer-asset").size(), 5);

    // value(0) gives an empty call when no prompt matches, so the checks below fail instead of
    // reading past the end of the list.
    const StandInTool::Call draw = tools.calls("Page id \"list\"").value(0);
    EXPECT_TRUE(draw.prompt.contains("app:\n- What it does: Plans a week of dinners\n\n"));
    EXPECT_TRUE(draw.prompt.contains("the differentiator (2 of 2)"));
    EXPECT_TRUE(draw.prompt.contains(R"({"titles":{"en":"…","de":"…"},)"));

    const StandInTool::Call review = tools.calls("wrote for \"Shopping List\"").value(0);
    const QString picture = JobFolders{.setId = set}.review() + "/list-ios-dark.png";
    EXPECT_TRUE(review.prompt.contains("- iOS, dark mode: " + picture));
    EXPECT_EQ(QImage(picture).size(), QSize(1179, 2556));
    // Claude and codex review within the session that drew the screen, so its id is among their
    // arguments. Gemini's review doesn't carry that id, and its prompt has the "writes itself"
    // passage instead.
    EXPECT_EQ(review.arguments.contains(draw.session), GetParam() != AITool::gemini);
    EXPECT_EQ(review.prompt.contains("writes itself"), GetParam() == AITool::gemini);
}

TEST_F(GenerationModelTest, AnUpdateRedrawsScreensAndComponentsAndNothingElse)
{
    discover({"recipe", "list"});
    job().setDirection(StyleDirection::callouts);
    startRender();
    settle();
    const TextsDocument texts = await(client().texts(set));
    const QList<KesmoLayer> before = layersOf("recipe");
    ASSERT_EQ(before.size(), 1);
    const QByteArray recipe = screenOf("recipe", ThemeName::dark);
    const QByteArray list = screenOf("list", ThemeName::dark);

    // A component names the asset it replaces, so the old name has to be read from the stored
    // layer first.
    const QJsonArray components{QJsonObject{{"old", *before[0].asset}, {"html", "<p>New"}}};
    // The step with "when" crashes the tool for the list screen, while the other adds the
    // component to the sample. One job thus shows a success and a failure side by side.
    tools.playSample(QJsonArray{R"({"when": "page id \"list\"", "crashes": true})"_json,
                                QJsonObject{{"adds", QJsonObject{{"components", components}}}}});
    generation.openUpdate();
    await(generation.startUpdate(tools.detected()));
    settle();

    EXPECT_EQ(log().first(), "Updating 2 screens from the code");
    EXPECT_EQ(log().last(), "1 made, 1 couldn’t be made");
    // These compare image bytes inside EXPECT_TRUE, which keeps a failure from printing them.
    EXPECT_TRUE(screenOf("recipe", ThemeName::dark) != recipe);
    EXPECT_TRUE(screenOf("list", ThemeName::dark) == list);
    EXPECT_EQ(await(client().texts(set)), texts);
    KesmoLayer after = layersOf("recipe").value(0);
    // The exchange hands over the new asset for this check and puts the old one back in the layer.
    // The next line can then compare whole layers and prove that nothing but the asset changed.
    EXPECT_NE(std::exchange(after.asset, before[0].asset), before[0].asset);
    EXPECT_EQ(after, before[0]);

    const QString reference = JobFolders::update(set) + "/recipe-screen.png";
    const QString prompt = tools.calls("page id \"recipe\"").value(0).prompt;
    EXPECT_TRUE(prompt.contains("its view was Views/RecipeView.swift"));
    EXPECT_TRUE(prompt.contains("Read this image first: " + reference));
    EXPECT_TRUE(prompt.contains("redraw it at width 400, height 130"));
    EXPECT_EQ(tools.calls("(the app as it was): " + reference).size(), 1);
}

TEST_F(GenerationModelTest, AnEditMadeWhileAnUpdateStoresItsComponentsIsKept)
{
    // Both the session and the set it edits stay open for the whole test, so the job stores its
    // results while an editor is at work.
    const EditorSession session(app(), editor);
    discover({"recipe"});
    job().setDirection(StyleDirection::callouts);
    startRender();
    settle();
    const QString old = layersOf("recipe").value(0).asset.value_or("");
    tools.playSample(QJsonArray{
        QJsonObject{{"adds", QJsonObject{{"components", QJsonArray{QJsonObject{{"old", old}, {"html", "<p>New"}}}}}}}});
    generation.openUpdate();
    // The original handler is captured before the assignment replaces it. The closure holds it, so
    // this handler must stay in place until its coroutine has finished.
    job().onResults = [&, store = job().onResults](ScreenResults results) -> QCoro::Task<> {
        co_await editor.loaded();
        // A QCoro task starts running at the call, not at co_await. The edit on the next line
        // therefore lands after the store has begun and before its end is awaited.
        auto storing = store(results);
        editor.setStyle(StyleField::titleStroke, 3);
        co_await std::move(storing);
    };
    await(generation.startUpdate(tools.detected()));
    settle();

    // The edit may still be waiting in the editor, so it is flushed before the library is read.
    await(editor.flushSaves());
    const KesmoStyle stored = await(client().styles(set))["recipe"];
    EXPECT_EQ(stored.titleStroke, 3);
    EXPECT_NE(KesmoLayer::list(stored).value(0).asset, old);
    // The editor must have taken in the new component as well, or its next save would bring the
    // old asset back.
    EXPECT_EQ(editor.styles().value()["recipe"], stored);
}

TEST_F(GenerationModelTest, EditsMadeWhileAJobEndsSurviveAndSoDoItsResults)
{
    const EditorSession session(app(), editor);
    discover({"plan", "list"});
    // Must be held before the render starts, so that the request can't slip through before the
    // edits below.
    const auto fitting = wire().hold("GET /api/text-fit");
    // Makes a first round of edits just before the results are stored. The second round follows
    // while the text-fit request is held.
    job().onResults = [&, store = job().onResults](ScreenResults results) -> QCoro::Task<> {
        co_await editor.loaded();
        editor.setStyle(StyleField::titleStroke, 3);
        editor.setTitle("Typed just before");
        co_await store(results);
    };
    startRender();
    ASSERT_TRUE(eventually([&] { return fitting.isWaiting(); }, std::chrono::minutes(4)));
    await(editor.loaded());
    editor.setStyle(StyleField::strokeOpacity, 0.5);
    editor.setTitle("Mine");
    // Puts the second round of edits in the library before the job goes on, so the job's own
    // writes meet values newer than those it started from.
    await(editor.flushSaves());
    fitting.release();
    settle();

    TextsDocument texts = await(client().texts(set));
    // Changes merge field by field: the last typed English title wins, the German one comes from
    // the job, and both stroke edits stand beside the job's decor.
    EXPECT_EQ(texts["plan"]["en"].title, "Mine");
    EXPECT_EQ(texts["plan"]["de"].title, "Abendessen,\nfertig *geplant*");
    const KesmoStyle style = await(client().styles(set))["plan"];
    EXPECT_EQ(style.titleStroke, 3);
    EXPECT_EQ(style.strokeOpacity, 0.5);
    EXPECT_EQ(style.decor, "none");
}

TEST_F(GenerationModelTest, DeletingItsSetEndsAJob)
{
    const QString other = makeSet();
    tools.script(R"([{"waitsFor": "never"}])"_json);
    generation.openGenerate();
    job().discover(tools.detected());
    ASSERT_TRUE(eventually([&] { return tools.running() == 1; }));
    await(app().duplicateSet(other, "Third"));
    await(app().deleteSet(other));
    // Deleting some other set, or adding one, must leave the job alone. An ASSERT guards this
    // because the checks below would mean nothing without a job.
    ASSERT_TRUE(generation.generator());

    await(app().deleteSet(set));
    EXPECT_FALSE(generation.generator());
    EXPECT_TRUE(eventually([&] { return tools.running() == 0; }));
}

TEST_F(GenerationModelTest, TheReviewOfAnUpdateCorrectsTheScreenThatItSaw)
{
    await(client().uploadScreen(set, "blank", DeviceOS::ios, {}, {}, testPicture(), "image/png"));
    // The step with "when" answers the prompt that contains "Here is how", and the last step
    // answers any other. Blue in the end means that the review's picture replaced the red one
    // first drawn.
    tools.script(R"([
        {"when": "Here is how", "reply": {"screens": [{"html": "<body style='background: blue'>"}],
                                          "components": [{"old": "a.png", "html": "<p>"}]}},
        {"reply": {"screens": [{"html": "<body style='background: red'>"}]}}
    ])"_json);
    generation.openUpdate();
    await(generation.startUpdate(tools.detected()));
    settle();

    // Still a single slot: the redrawn screen takes the place of the uploaded one and adds no
    // variant.
    EXPECT_THAT(await(client().screenSlots(set)), ElementsAre(ScreenSlot{"blank", "ios"}));
    EXPECT_EQ(QImage::fromData(screenOf("blank", ThemeName::dark)).pixelColor(50, 50), QColor("blue"));
    // The reply names a.png, which no layer of this set uses, so its component must not be
    // uploaded.
    EXPECT_TRUE(wire().requests("POST /api/layer-html").isEmpty());
}

TEST_F(GenerationModelTest, AnUpdateRanksScreensAndTakesOnlyComponents)
{
    // The page "empty" gets no screen, which is why just one page is expected for the update.
    await(client().savePages(set, {{"home", "Home"}, {"empty", "Empty"}}));
    const QList<PageSlot> ranked{
        {DeviceOS::ios, "en"}, {DeviceOS::ios}, {DeviceOS::ios, "de"}, {DeviceOS::android, "en"}};
    for (const PageSlot& slot : ranked)
        await(client().uploadScreen(set, "home", slot.os, slot.locale, {}, testPicture(Qt::red, {4, 4}), "image/png"));

    const QString badge = await(client().uploadLayerAsset(set, testPicture(Qt::red, {15, 301}), "image/png"));
    const QString shape = await(client().uploadLayerAsset(set, testPicture(Qt::red, {9, 9}), "image/png"));
    StylesDocument styles;
    // None of these three counts as a component: the first goes by the name Shape, the second is a
    // sticker, and the third's asset doesn't exist.
    styles["home"].layers = KesmoLayer::json({{.id = "1", .asset = shape, .name = "Shape"},
                                              {.id = "2", .asset = shape, .sticker = true, .name = "Badge"},
                                              {.id = "3", .asset = "missing.png", .name = "Callout"}});
    // Two layers share one asset, so they make a single component, and replacing it has to change
    // both.
    styles["home@de"].layers = KesmoLayer::json(
        {{.id = "4", .asset = badge, .name = "Badge"}, {.id = "5", .asset = badge, .name = "Review"}});
    // The key "homework" merely begins with "home", so its layer must not be taken for one of that
    // page.
    styles["homework"].layers = KesmoLayer::json(QList<KesmoLayer>{{.id = "6", .asset = shape, .name = "Badge"}});
    await(client().saveStyles(set, styles));

    UpdatedPages updated(app(), editor);
    const QList<UpdatePage> pages = await(updated.updatePages(set));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].screenSlots, ranked);
    ASSERT_EQ(pages[0].components.size(), 1);
    // The badge is 15 by 301 pixels, and half of that is 7.5 by 150.5. The expected size is 8 by
    // 150, so the width goes up and the height down.
    EXPECT_EQ(pages[0].components[0].size, QSize(8, 150));

    await(updated.applyUpdated({{"home", {.replaced = {{badge, "new.png"}}}}}, set));
    // The last layer is the second user of the badge, which shows that replacing doesn't stop at
    // the first match.
    EXPECT_EQ(layersOf("home@de").last().asset, "new.png");
    EXPECT_EQ(await(client().styles(set))["home"], styles["home"]);
}

TEST_F(GenerationModelTest, FailuresToPrepareOrStoreAreReported)
{
    generation.openUpdate();
    EXPECT_EQ(failureOf(generation.startUpdate(tools.detected())),
              "This set has no screens made from the code to update.");

    discover({"settings"});
    wire().fail("POST /api/pages", "No pages today");
    EXPECT_EQ(failureOf(generation.startRender(tools.detected())), "No pages today");
    // A failure to store the pages comes before any drawing, and the job stays at the choice so
    // that the render can be started again below.
    EXPECT_EQ(job().phase(), JobPhase::choosing);

    wire().mend("POST /api/pages");
    wire().fail("POST /api/styles", "The disk is full");
    startRender();
    settle();
    // A job whose results can't be stored still finishes. The failure shows in the warning symbol,
    // the last log line and allDone().
    EXPECT_EQ(job().phase(), JobPhase::finished);
    EXPECT_EQ(job().steps().last().symbol, warningSymbol);
    EXPECT_EQ(log().last(), "The disk is full");
    EXPECT_FALSE(job().allDone());
}

TEST_F(GenerationModelTest, WhatALibraryThatRefusesWritesCouldNotStoreWaitsWholeForTheNextSave)
{
    discover({"plan", "list"});
    wire().fail("POST /api/texts", "The disk is full");
    wire().fail("POST /api/styles", "The disk is full");
    startRender();
    settle();
    EXPECT_EQ(log().last(), "The disk is full");

    wire().mend("POST /api/texts");
    wire().mend("POST /api/styles");
    // No second job runs here: the refused results wait in the editor, and this flush alone has to
    // store texts, styles and layers.
    await(editor.flushSaves());
    EXPECT_EQ(await(client().texts(set))["plan"]["de"].title, "Abendessen,\nfertig *geplant*");
    EXPECT_EQ(await(client().styles(set))["plan"].decor, "none");
    EXPECT_FALSE(layersOf("list").isEmpty());
}

TEST_F(GenerationModelTest, AJobIsKeptOnlyWhileItIsOfTheKindAskedForAndUnderWay)
{
    tools.script(R"([{"waitsFor": "never", "startsChild": true}])"_json);
    generation.openGenerate();
    // A QPointer turns null when the job is destroyed, so the comparison below can't be fooled by
    // a new job at the same address.
    const QPointer first(&job());
    job().discover(tools.detected());
    ASSERT_TRUE(eventually([&] { return tools.running() == 2; }));
    // Hiding the panel leaves the job under way, and asking for the same kind again brings it
    // back.
    generation.setShowingGenerate(false);
    generation.openGenerate();
    EXPECT_EQ(&job(), first);
    EXPECT_TRUE(generation.isShowingGenerate());

    // An update is another kind of job, so it takes the place of the running one, whose tool and
    // child both have to end.
    generation.openUpdate();
    EXPECT_TRUE(job().wantsUpdate);
    EXPECT_TRUE(eventually([&] { return tools.running() == 0; }));

    generation.openGenerate();
    EXPECT_FALSE(job().wantsUpdate);
}

TEST_F(GenerationModelTest, DestroyingTheModelEndsItsTools)
{
    tools.script(R"([{"waitsFor": "never", "startsChild": true}])"_json);
    // A model of its own, beside the fixture's, so that the test can destroy it while its tools
    // run.
    auto model = std::make_unique<GenerationModel>(app(), editor);
    model->openGenerate();
    model->generator()->discover(tools.detected());
    ASSERT_TRUE(eventually([&] { return tools.running() == 2; }));
    model.reset();
    EXPECT_TRUE(eventually([&] { return tools.running() == 0; }));
}

TEST_F(GenerationModelTest, GenerationNeedsACodeFolderAndAnUpdateNeedsAPicturePage)
{
    EXPECT_TRUE(generation.canUpdate());
    // Replaces the fixture's pages with one made from HTML, which leaves nothing to update. The
    // app learns of it through loadPages().
    await(client().savePages(set, {{"home", "Home", PageSource::html}}));
    await(app().loadPages());
    EXPECT_TRUE(generation.canGenerate());
    EXPECT_FALSE(generation.canUpdate());

    app().setCodeFolder(appId, std::nullopt);
    // Without a code folder the call does nothing: no job is made and the panel stays hidden.
    generation.openGenerate();
    EXPECT_FALSE(generation.canGenerate());
    EXPECT_FALSE(generation.generator());
    EXPECT_FALSE(generation.isShowingGenerate());
}

} // namespace
