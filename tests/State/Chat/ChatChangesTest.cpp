/*
 * Applies lists of chat operations to an open editor and checks three things: the lines that
 * report what was applied, the styles that were stored, and the undo steps. Operations run in
 * order, and unusable ones are skipped without stopping the rest. When a style change moves the
 * phone, the layers on it are moved along in a further save. A change of page or language in the
 * meantime ends the run and is reported as an interruption.
 */
#include "State/Chat/ChatChanges.h"
#include "support/TestPictures.h"
#include "support/state/EditorTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ChatChangesTest : public EditorTest {
protected:
    QCoro::Task<ChatChanges::Result> applying(const QJsonValue& changes)
    {
        // The target page is taken when the call is made, not when the operations run, so a later
        // switch of page can be noticed.
        return ChatChanges::apply(json::objects(changes).value(), {app(), editor, PageTarget::active(app()).value()});
    }

    QStringList applied(const QJsonValue& changes) { return await(applying(changes)).applied; }

    void storeLayersOnThePhones()
    {
        // Both pages need a screen and layers that lie on the phone. The layers of "list" are
        // stored for the language only, to show that they are moved in that entry.
        for (const char* page : {"home", "list"})
            await(client().uploadScreen(set, page, DeviceOS::ios, {}, {}, testPicture(), "image/png"));
        storeStyles(R"({
            "home": {"layers": [{"id": "a", "kind": "text", "text": "A", "x": 310, "y": 800, "w": 100},
                                {"id": "b", "kind": "text", "text": "B", "x": 310, "y": 900, "w": 100}]},
            "list@en": {"layers": [{"id": "c", "kind": "text", "text": "C", "x": 310, "y": 800, "w": 100}]}})"_json);
    }
};

} // namespace

TEST_F(ChatChangesTest, AStyleValueIsTakenResetOrIgnoredByItsKind)
{
    storeStyles(R"({"home": {"titleColor": "#111111", "decor": "none", "gradAngle": 5, "titleWidth": 6}})"_json);
    // The unknown scope "elsewhere" acts on the page. The text "72" is taken as a number, and null
    // resets `decor`, which removes the key. A colour of 5, "nan", "inf" and null layers are
    // ignored, so the old values stay and are not reported.
    EXPECT_THAT(applied(R"([
        {"op": "style", "scope": "elsewhere", "set": {"titleSize": "72", "decor": null, "titleColor": 5,
                                                      "gradAngle": "nan", "titleWidth": "inf", "layers": null}},
        {"op": "style", "scope": "language", "set": {"titleStroke": true}}])"_json),
                ElementsAre("Style: decor, titleSize", "Style (this language): titleStroke"));
    EXPECT_EQ(storedStyles(), R"({"home": {"titleColor": "#111111", "gradAngle": 5, "titleWidth": 6, "titleSize": 72},
                                  "home@en": {"titleStroke": 1}})"_json);
}

TEST_F(ChatChangesTest, UnusableOperationsAreSkippedWithoutAnUndoStep)
{
    wire().fail("POST /api/layer-html", "No ink");
    // Each operation but the last two has a fault: a wrong case, a wrong kind, an absent field or
    // an unknown target. A drawing that fails is reported with its reason, and the title after it
    // is still applied.
    EXPECT_THAT(applied(R"([
        {"op": "Title", "text": "x"}, {"op": "title", "text": 5}, {"op": "style", "set": {"unknown": 1}},
        {"op": "addText"}, {"op": "updateLayer", "id": "x", "set": {}}, {"op": "removeLayer", "id": "x"},
        {"op": "screenText", "key": "x", "value": "y"}, {"op": "makeLayer", "html": "<p>", "name": "Badge"},
        {"op": "title", "text": "Still applied"}])"_json),
                ElementsAre("Couldn’t make Badge: No ink", "Title: Still applied"));
    EXPECT_THAT(editor.undoStack(), IsEmpty());
}

TEST_F(ChatChangesTest, LayersFollowThePhoneOnEveryPageUnlessTheReplyPlacedThem)
{
    storeLayersOnThePhones();
    EXPECT_THAT(applied(R"([{"op": "style", "scope": "allPages", "set": {"phoneOffsetX": 40}},
                            {"op": "updateLayer", "id": "b", "set": {"y": 950}}])"_json),
                ElementsAre("Style (every page): phoneOffsetX", "Moved or changed B", "Kept 1 layer on the phone",
                            "Kept 1 layer on the phone (list)"));
    // "a" moves with the phone from 310 to about 350, while "b" stays at 310 because the reply
    // itself changed that layer.
    EXPECT_NEAR(editor.layer("a").value().x, 350, 1);
    EXPECT_EQ(editor.layer("b").value().x, 310);
    EXPECT_NEAR(storedStyles()["list@en"]["layers"][0]["x"].toDouble(), 350, 1);

    // A single undo brings back the layers of the other page too.
    editor.undo();
    EXPECT_EQ(storedStyles()["list@en"]["layers"][0]["x"], 310);
}

TEST_F(ChatChangesTest, LayersThatCouldNotBeStoredAreNotReportedAsKept)
{
    storeLayersOnThePhones();
    // The change takes two saves: the style, then the moved layers. Holding the first gives the
    // test time to arrange a failure for the second, so only the style may be reported.
    const auto styleSave = wire().hold("POST /api/styles");
    auto result = applying(R"([{"op": "style", "set": {"phoneOffsetX": 40}}])"_json);
    ASSERT_TRUE(eventually([&] { return styleSave.isWaiting(); }));
    wire().fail("POST /api/styles");
    styleSave.release();
    EXPECT_THAT(await(std::move(result)).applied, ElementsAre("Style: phoneOffsetX"));
    EXPECT_EQ(wire().requests("POST /api/styles").size(), 2);
}

TEST_F(ChatChangesTest, NothingFurtherIsAppliedOnceAnotherLanguageIsOpen)
{
    const auto drawing = wire().hold("POST /api/layer-html");
    auto task = applying(R"([{"op": "style", "set": {"titleSize": 70}}, {"op": "makeLayer", "html": "<p>Hi"},
                             {"op": "addText", "text": "Late"}])"_json);
    ASSERT_TRUE(eventually([&] { return drawing.isWaiting(); }));
    // The language changes while the drawing is under way. The style applied before that stays,
    // the drawn layer is discarded, and the text operation after it isn't started.
    showPage("home", "de");
    drawing.release();

    const ChatChanges::Result result = await(std::move(task));
    EXPECT_THAT(result.applied, ElementsAre("Style: titleSize"));
    EXPECT_TRUE(result.interruption);
    EXPECT_EQ(storedStyles(), R"({"home": {"titleSize": 70}})"_json);
}
