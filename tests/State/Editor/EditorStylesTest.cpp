/*
 * Checks how style edits travel from the editor to the stored document. An edit shows in the
 * editor at once and is sent later, bundled with others; what is refused stays pending and goes
 * out with a later save. The tests hold, slow or fail requests to place an edit before, during or
 * after a load, and switch sets to see that edits, replies and undo steps stay with the set they
 * belong to.
 */
#include "support/TestPictures.h"
#include "support/state/EditorTest.h"

using namespace std::chrono_literals;

namespace {

using EditorStyles = EditorTest;
const QString saveRoute = "POST /api/styles";

} // namespace

TEST_F(EditorStyles, ABurstOfEditsGoesToItsScopesInOneSave)
{
    // The unknown key later and the entry gone, which is no page of this set, must come through a
    // save untouched.
    storeStyles(R"({"home": {"titleColor": "#111111", "later": 1}, "gone": {}})"_json);
    editor.setStyle(StyleField::titleSize, 60);
    editor.setStyle(StyleField::titleColor, std::nullopt);
    editor.setStyleScope(StyleScope::locale);
    // The scope changes while the first edits are still pending, so each edit has to remember
    // where it was meant to go.
    editor.setStyle(StyleField::titleSize, 50);
    EXPECT_THAT(wire().requests(saveRoute), testing::IsEmpty());

    ASSERT_TRUE(eventually([&] { return !wire().requests(saveRoute).isEmpty(); }));
    EXPECT_EQ(storedStyles(), R"({"home": {"titleSize": 60, "later": 1}, "home@en": {"titleSize": 50},
                                  "gone": {}})"_json);
    EXPECT_EQ(wire().requests(saveRoute).size(), 1);
}

TEST_F(EditorStyles, AnExplicitTargetIgnoresTheScope)
{
    editor.setStyleFields({{StyleField::titleSize, 70}}, EditorModel::StyleTarget::locale);
    editor.setStyleScope(StyleScope::locale);
    // The scope is the language by now, yet the field goes to home and list and not to home@en.
    editor.setStyleFields({{StyleField::decor, "none"}}, EditorModel::StyleTarget::allPages);
    editor.setStyleFields({{StyleField::gradAngle, 5}}, EditorModel::StyleTarget::page);
    EXPECT_EQ(storedStyles(), R"({"home": {"decor": "none", "gradAngle": 5}, "list": {"decor": "none"},
                                  "home@en": {"titleSize": 70}})"_json);
}

TEST_F(EditorStyles, ASaveWaitsForTheOneBeforeIt)
{
    const auto first = wire().hold(saveRoute);
    editor.setStyleFields({{StyleField::titleSize, 70}}, EditorModel::StyleTarget::page);
    editor.setStyleFields({{StyleField::titleSize, 80}}, EditorModel::StyleTarget::page);
    ASSERT_TRUE(eventually([&] { return first.isWaiting(); }));
    // The second change waits here instead of overtaking: if the older save landed last, 70 would
    // replace 80.
    EXPECT_EQ(wire().requests(saveRoute).size(), 1);
    first.release();
    EXPECT_EQ(storedStyles()["home"]["titleSize"], 80);
}

TEST_F(EditorStyles, AFailedSaveIsShownAndItsChangeGoesOutWithTheNext)
{
    wire().fail(saveRoute, "Disk full");
    editor.setStyle(StyleField::titleSize, 70);
    await(editor.flushStyleSave());
    EXPECT_EQ(editor.status(), (StatusLine{"Disk full", true}));

    wire().mend(saveRoute);
    editor.setStyle(StyleField::decor, "none");
    EXPECT_EQ(storedStyles(), R"({"home": {"titleSize": 70, "decor": "none"}})"_json);
}

TEST_F(EditorStyles, WhatFailedToSaveOutlivesEveryReloadOfTheSet)
{
    // The lambdas capture by reference, and a coroutine lambda keeps its captures in the lambda
    // object, not in its frame. The array outlives the awaits, so they stay valid while a reload
    // runs.
    const std::pair<const char*, std::function<QCoro::Task<>()>> reloads[] = {
        {"a new screen", [&] { return editor.setScreen(testPicture()); }},
        {"a new background", [&] { return editor.setBackground(testPicture()); }},
        {"a generated screen",
         [&]() -> QCoro::Task<> {
             app().bumpRenderVersion();
             co_return;
         }},
    };
    double size = 73;
    for (const auto& [name, reload] : reloads) {
        SCOPED_TRACE(name);
        wire().fail(saveRoute, "Disk full");
        wire().fail("POST /api/texts", "Disk full");
        // Gives 74, 75 and 76, so a value left over from the round before cannot pass for this
        // one.
        editor.setStyle(StyleField::titleSize, ++size);
        const QString layer = editor.addTextLayer();
        editor.setTitle(name);
        await(editor.flushSaves());
        EXPECT_EQ(editor.status(), (StatusLine{"Disk full", true}));

        await(reload());
        await(editor.loaded());
        EXPECT_EQ(editor.resolved().titleSize, size);
        EXPECT_TRUE(editor.layer(layer));
        EXPECT_EQ(editor.title(), name);

        wire().mend(saveRoute);
        wire().mend("POST /api/texts");
        editor.setStyle(StyleField::titleStroke, 2);
        const QJsonValue styles = storedStyles();
        EXPECT_EQ(styles["home"]["titleSize"], size);
        EXPECT_EQ(styles["home"]["titleStroke"], 2);
        EXPECT_TRUE(KesmoLayer::list(await(client().styles(set)).value("home")).size() >= 1);
        EXPECT_EQ(storedTexts()["home"]["en"]["title"], name);
    }
}

TEST_F(EditorStyles, APendingEditSurvivesAReloadAndStaysInItsSet)
{
    const QString other = makeSet();
    editor.setStyle(StyleField::titleSize, 70);
    app().bumpRenderVersion();
    await(editor.loaded());
    EXPECT_EQ(editor.resolved().titleSize, 70);

    editor.setStyle(StyleField::titleSize, 80);
    app().setActiveSet(other);
    // The other set has not been loaded yet, so this edit is dropped: 80 stays in the old set and
    // the new one stays empty.
    editor.setStyle(StyleField::titleSize, 90);
    EXPECT_EQ(storedStyles()["home"]["titleSize"], 80);
    EXPECT_EQ(storedStyles(other), "{}"_json);
}

TEST_F(EditorStyles, TheRepliesOfAnOvertakenLoadAreDropped)
{
    const QString other = makeSet();
    // Gives the stale reply something to show: applied by mistake, 70 would make the styles differ
    // from an empty document.
    storeStyles(R"({"home": {"titleSize": 70}})"_json);
    const auto slow = wire().hold("GET /api/styles");
    auto overtaken = editor.loadSet();
    ASSERT_TRUE(eventually([&] { return slow.isWaiting(); }));
    showSet(other);
    slow.release();
    await(std::move(overtaken));
    EXPECT_EQ(editor.styles(), StylesDocument());
}

TEST_F(EditorStyles, OneDragInTheInspectorIsOneUndoStep)
{
    EditBurst::Time now;
    editor.setClock([&] { return now; });
    // Pauses of 800 ms still belong to one drag, counted from the latest edit, as the three edits
    // span 1600 ms. The pause of 801 ms below starts a new step.
    for (const double scale : {1.1, 1.2, 1.23}) {
        now += 800ms;
        editor.checkpointIfIdle();
        editor.setStyle(StyleField::phoneScale, scale);
    }
    now += 801ms;
    editor.checkpointIfIdle();
    editor.setStyle(StyleField::phoneScale, 2);

    editor.undo();
    EXPECT_EQ(editor.resolved().phoneScale, 1.23);
    editor.undo();
    EXPECT_EQ(storedStyles(), "{}"_json);
    editor.redo();
    EXPECT_EQ(storedStyles()["home"]["phoneScale"], 1.23);
    // The edit to scale 2 could still be redone; a new checkpoint drops it.
    editor.checkpoint();
    EXPECT_TRUE(editor.redoStack().isEmpty());
}

TEST_F(EditorStyles, HistoryKeepsSixtyStepsAndOnlyEverReachesItsOwnSet)
{
    const QString other = makeSet();
    for (int size = 1; size <= 61; ++size) {
        editor.checkpoint();
        editor.setStyle(StyleField::titleSize, size);
    }
    await(editor.loadSet());
    ASSERT_EQ(editor.undoStack().size(), 60);
    // The 61 checkpoints hold no size, then 1 to 60. The limit of 60 drops the first, so the
    // oldest left has size 1.
    EXPECT_EQ(editor.undoStack().first()["home"].titleSize, 1);

    app().setActiveSet(appStoreSetId);
    // The active set has changed but is not loaded yet, so undo must neither shorten the old
    // history nor send a save.
    editor.undo();
    await(editor.flushSaves());
    EXPECT_EQ(editor.undoStack().size(), 60);
    EXPECT_EQ(wire().requests(saveRoute).size(), 1);

    showSet(other);
    EXPECT_TRUE(editor.undoStack().isEmpty());
}

TEST_F(EditorStyles, CopiesTheBackgroundAsShownToTheOtherPages)
{
    storeStyles(R"({"home": {"gradFrom": "#111111", "titleSize": 9}, "home@en": {"bgPattern": "links"}})"_json);
    editor.copyBackgroundToAllPages("home");
    // The pattern comes from home@en but is seen in German too, so the copy is written to list
    // itself.
    EXPECT_EQ(editor.resolved("list", "de"), (ResolvedStyle{.gradFrom = "#111111", .bgPattern = "links"}));
    EXPECT_EQ(editor.status().text, "Background used on 1 other page");
    // Eight background fields are written, also those at their default; titleSize is not among
    // them.
    EXPECT_EQ(storedStyles()["list"].toObject().size(), 8);
}

TEST_F(EditorStyles, ANewlyChosenSetOpensForEditsOnlyWithItsPages)
{
    const QString other = makeSet({"intro", "detail"}, {"en", "de"});
    const auto pages = wire().hold("GET /api/pages");
    app().setActiveSet(other);
    // Everything but the pages has arrived.
    ASSERT_TRUE(eventually([&] { return pages.isWaiting() && wire().unanswered() == 1; }));
    ASSERT_EQ(app().activePage(), "home") << "the previous set's page, until the new ones arrive";
    // This edit and the two after it still meet the page of the previous set, so they must leave
    // no trace in the new one.
    editor.setStyle(StyleField::titleSize, 61);
    editor.copyBackgroundToAllPages("home");
    await(editor.setScreen(testPicture()));
    EXPECT_TRUE(editor.isLoading());
    EXPECT_FALSE(editor.styles());
    EXPECT_THAT(wire().requests("POST /api/screen"), testing::IsEmpty());

    pages.release();
    await(editor.loaded());
    ASSERT_EQ(app().activePage(), "intro");
    editor.setStyle(StyleField::titleSize, 62);
    editor.copyBackgroundToAllPages("intro");
    const QJsonValue styles = storedStyles(other);
    EXPECT_EQ(styles.toObject().keys(), QStringList({"detail", "intro"}));
    EXPECT_EQ(styles["intro"], R"({"titleSize": 62})"_json);
    EXPECT_EQ(styles["detail"].toObject().size(), 8);
    EXPECT_EQ(editor.status().text, "Background used on 1 other page");
}

TEST_F(EditorStyles, AnotherWriterBuildsOnAnEditThatIsBeingSentAgain)
{
    const QString other = makeSet();
    for (const auto lag : {0ms, 300ms}) {
        SCOPED_TRACE(lag.count());
        storeStyles("{}"_json);
        wire().fail(saveRoute, "Disk full");
        wire().slow(lag, saveRoute);
        editor.setStyle(StyleField::titleSize, 73);
        showSet(other);

        auto resent = editor.flushStyleSave();
        const auto change = [](StylesDocument& styles) {
            styles["home"].titleStroke = 4;
            return true;
        };
        // The writer's own save is refused as well, yet its titleStroke must be kept beside the 73
        // and stored after the mend.
        EXPECT_FALSE(await(attempt(editor.changeStyles(set, change))));
        await(std::move(resent));

        wire().mend(saveRoute);
        EXPECT_EQ(storedStyles(), R"({"home": {"titleSize": 73, "titleStroke": 4}})"_json);
        showSet(set);
    }
}

TEST_F(EditorStyles, AnEditWhileTheSetIsReadAgainStands)
{
    for (const bool isRefused : {false, true}) {
        SCOPED_TRACE(isRefused ? "refused" : "stored");
        wire().slow(300ms);
        if (isRefused)
            wire().fail(saveRoute, "Disk full");
        await(editor.setScreen(testPicture()));
        ASSERT_TRUE(editor.isLoading()) << "a new screen reads the set again";
        // The load under way may carry the styles from before this edit; they must not replace it.
        // The second round uses 72 since 71 is stored by then.
        editor.setStyle(StyleField::titleSize, isRefused ? 72 : 71);
        await(editor.loaded());
        EXPECT_EQ(editor.resolved().titleSize, isRefused ? 72 : 71);

        wire().slow(0ms);
        wire().mend(saveRoute);
        EXPECT_EQ(storedStyles()["home"]["titleSize"], isRefused ? 72 : 71);
    }
}
