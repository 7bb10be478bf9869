#include "Net/Style/StyleField.h"
#include "State/Editor/EditorModel.h"
#include "support/TestPictures.h"
#include "support/state/StandInTool.h"
#include "support/window/WindowTest.h"

#include <QQuickWindow>

using namespace std::chrono_literals;

namespace {

const QString suggestion = QStringLiteral("Write a shorter, punchier title");

class ChatPanel : public WindowTest {
protected:
    // The members below are initialised before this body runs, so the set is already open when the
    // workspace is chosen.
    ChatPanel() { app().setWorkspace(Workspace::editor); }

    // Names no field: the keys go to whatever has the focus, so the draft must have it by then.
    static void say(const QString& request)
    {
        ui::type(request);
        ui::press("Return");
    }

    // Takes the Send button's return as the end of a turn, whether it was answered or stopped.
    // Call it once the turn has begun, because the button is there before a request too.
    static bool turnEnds()
    {
        return eventually([] { return ui::isShown("Send (Return)"); }, std::chrono::minutes(2));
    }

    StandInTool tool;
    const QString set = openSet();
};

TEST_F(ChatPanel, ARequestChangesThePageAndUndoTakesItBack)
{
    const QString reply = "A **darker** ground, `#101820`, as in [the guide](https://example.com). <img src='x'>\n"
                          R"(```json
{"changes": [{"op": "style", "set": {"gradFrom": "#101820"}}, {"op": "title", "text": "Cook *faster*"}]}
```)";
    tool.script(QJsonArray{QJsonObject{{"once", true}, {"waitsFor", "go"}, {"reply", reply}},
                           QJsonObject{{"reply", "Left as it is."}}});
    launch();
    await(editor().setScreen(testPicture()));
    // Read after the screenshot is in place, so the comparison with the undone state covers the
    // chat's changes alone.
    const auto before = editor().styles();
    EXPECT_TRUE(ui::appears("Design with Claude Code"));
    EXPECT_FALSE(ui::isEnabled("Send (Return)"));
    ui::savePicture("chat-intro");

    // Shift+Return breaks the line without sending, so both parts arrive as one message. The tags
    // must show as typed and not turn into bold text.
    ui::type("Make it <b>dark</b>");
    ui::press("Shift+Return");
    say("and calm");
    EXPECT_TRUE(ui::appears("Looking at the page…"));
    EXPECT_TRUE(ui::isShown("Make it <b>dark</b>\nand calm"));
    EXPECT_EQ(ui::text("chatDraft"), "");
    ui::savePicture("chat-running");

    // Until this signal the reply is held back, which keeps the running state on screen for the
    // checks above.
    tool.release("go");
    ASSERT_TRUE(turnEnds());
    EXPECT_TRUE(ui::isShown("Title: Cook *faster*"));
    ui::savePicture("chat-answered");
    const auto after = editor().styles();
    // Without this difference the undo check would pass even if the reply had changed nothing.
    EXPECT_NE(after, before);
    ui::press("Ctrl+Z");
    EXPECT_EQ(editor().styles(), before);
    ui::chooseMenu({"Edit", "Redo"});
    EXPECT_TRUE(eventually([&] { return editor().styles() == after; }));
}

TEST_F(ChatPanel, StopANewConversationAndQuittingEachEndTheTool)
{
    // Nothing here releases "ever", so a turn ends only by being ended. The tool and its child
    // count as two processes: 2 means a turn is running, and 0 that neither was left behind.
    tool.script(R"([{"waitsFor": "ever", "startsChild": true}])"_json);
    const auto runs = [&](int count) { return eventually([&] { return tool.running() == count; }); };
    launch();
    ui::click(suggestion);
    ASSERT_TRUE(runs(2));
    ui::click("Stop");
    ASSERT_TRUE(turnEnds());
    EXPECT_THAT(ui::text("reply").toStdString(), testing::HasSubstr("Stopped."));
    EXPECT_TRUE(runs(0));

    say("Once more");
    ASSERT_TRUE(runs(2));
    // Typed while a turn runs. The new conversation ends that turn but must keep this draft, which
    // Send then delivers to the tool.
    ui::type("Later");
    ui::rightClick("composer");
    ui::click("New Conversation");
    EXPECT_TRUE(ui::appears("Design with Claude Code"));
    EXPECT_TRUE(runs(0));

    ui::click("Send (Return)");
    ASSERT_TRUE(runs(2));
    EXPECT_TRUE(tool.calls().last().prompt.contains("Later"));
    quit();
    EXPECT_TRUE(runs(0));
}

TEST_F(ChatPanel, QuittingBeforeTheChangeIsMadeAsksAndTheRequestWaitsInTheChat)
{
    const QString question = "Drovik is still changing a page";
    const QString request = "Make the ground a deep night blue";
    tool.script(R"([{"waitsFor": "ever", "startsChild": true}])"_json);
    // The lag moves the point at which the first Ctrl+Q catches the request, so the question has
    // to come up at either stage.
    const std::pair<const char*, std::chrono::milliseconds> speeds[] = {{"at full speed", 0ms}, {"slowed", 300ms}};
    for (const auto& [name, lag] : speeds) {
        SCOPED_TRACE(name);
        wire().slow(lag);
        launch();
        ASSERT_TRUE(ui::appears("Design with Claude Code"));
        say(request);
        // At once, while the request is still being prepared for the tool, or already with the tool.
        ui::press("Ctrl+Q");
        ASSERT_TRUE(ui::appears(question));
        EXPECT_TRUE(ui::isShown("The AI is still working on “" + request
                                + "”. If you quit now, the change isn’t made. Your request stays in the chat."));
        ui::click("Cancel");
        EXPECT_TRUE(ui::disappears(question));
        // Cancelling must let the turn go on, even one that had not reached the tool yet. The wait
        // also makes sure that the second Ctrl+Q meets a running tool.
        ASSERT_TRUE(eventually([&] { return tool.running() == 2; }));
        ui::press("Ctrl+Q");
        ASSERT_TRUE(ui::appears(question));
        ui::click("Stop and Quit");
        EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
        EXPECT_TRUE(eventually([&] { return tool.running() == 0; }));
        quit();

        launch();
        EXPECT_TRUE(ui::appears(request));
        EXPECT_TRUE(ui::isShown(
            "Drovik quit before this was carried out, so nothing was changed. Send it again to make the change."));
        // The request is back in the draft as well as in the conversation, so sending it again
        // takes no retyping.
        EXPECT_EQ(ui::text("chatDraft"), request);
        quit();
    }
}

TEST_F(ChatPanel, AQuitThatStoppedATurnButIsThenCalledOffLetsTheChatGoOn)
{
    tool.script(R"([{"waitsFor": "ever", "startsChild": true}])"_json);
    launch();
    ASSERT_TRUE(ui::appears("Design with Claude Code"));
    // With saving refused, the edit below stays unsent. The quit then meets two questions, first
    // about the turn and then about the edit, and can be called off after the turn was already
    // stopped.
    wire().fail("POST /api/styles", "The disk is full");
    editor().setStyle(StyleField::gradFrom, "#123456");
    say("Make it calm");
    ASSERT_TRUE(eventually([&] { return tool.running() == 2; }));
    ui::press("Ctrl+Q");
    ASSERT_TRUE(ui::appears("Drovik is still changing a page"));
    ui::click("Stop and Quit");
    // The edit is refused, and the user stays.
    ASSERT_TRUE(ui::appears("Your latest changes aren’t saved"));
    EXPECT_TRUE(eventually([&] { return tool.running() == 0; }));
    ui::click("Cancel");
    EXPECT_TRUE(ui::disappears("Your latest changes aren’t saved"));

    wire().mend("POST /api/styles");
    say("Make it calm after all");
    EXPECT_TRUE(eventually([&] { return tool.running() == 2; }));
    // Only the turn that runs keeps a quit from going ahead.
    EXPECT_TRUE(eventually([&] { return editor().hasUnsentChanges() == false; }));
    ui::press("Ctrl+Q");
    EXPECT_TRUE(ui::appears("The AI is still working on “Make it calm after all”. If you quit now, the change isn’t "
                            "made. Your request stays in the chat."));
}

TEST_F(ChatPanel, EachSetKeepsItsConversationAndALongOneFollowsItsEnd)
{
    const QString other = makeSet();
    tool.script(QJsonArray{QJsonObject{{"reply", QString("One more line.\n").repeated(80)}}});
    launch();
    ui::click(suggestion);
    // The reply is awaited first, as the Send button could still be seen from before the turn.
    ASSERT_TRUE(ui::appears("reply") && turnEnds());
    const auto* const list = ui::item("conversation")->property("contentItem").value<QObject*>();
    // A conversation that fits its view is at its end without scrolling; a position above 0 rules
    // that out.
    EXPECT_TRUE(
        eventually([&] { return list->property("contentY").toReal() > 0 && list->property("atYEnd").toBool(); }));

    ui::fill("chatDraft", "Unsent");
    app().setActiveSet(other);
    EXPECT_TRUE(ui::appears("Design with Claude Code"));
    EXPECT_EQ(ui::text("chatDraft"), "");
    app().setActiveSet(set);
    ui::click("Design");
    ASSERT_TRUE(ui::disappears("chatPanel"));
    ui::click("Chat");
    EXPECT_TRUE(ui::appears("reply"));
    EXPECT_EQ(ui::text("chatDraft"), "Unsent");
    EXPECT_TRUE(eventually([] { return ui::item("chatDraft")->hasActiveFocus(); }));
}

TEST_F(ChatPanel, NotesThatAnAnswerCameForAPageNoLongerShown)
{
    // In the raw string, \n and \" stay as they are for the JSON parser, which turns them into the
    // line breaks and quotes of the reply's own JSON block.
    tool.script(R"([{"waitsFor": "go",
        "reply": "Done.\n```json\n{\"changes\": [{\"op\": \"title\", \"text\": \"New\"}]}\n```"}])"_json);
    launch();
    ui::click(suggestion);
    ASSERT_TRUE(eventually([&] { return tool.running() > 0; }));
    app().setActivePage("list");
    tool.release("go");
    EXPECT_TRUE(ui::appears("note"));
    EXPECT_FALSE(ui::isShown("Title: New"));
    ui::savePicture("chat-note");
}

TEST_F(ChatPanel, IsClosedWithoutATool)
{
    for (const AITool installed : allAITools)
        tool.uninstall(installed);
    launch();
    EXPECT_TRUE(ui::appears("Design with AI"));
    EXPECT_FALSE(ui::isEnabled(suggestion));
    EXPECT_FALSE(ui::isEnabled("chatDraft"));
    ui::savePicture("chat-no-tool");

    // The window stays open: the panel must notice the new tool and the changed setting without
    // another launch.
    tool.install(AITool::codex);
    settings.setString("generate.ai", "codex");
    EXPECT_TRUE(ui::appears("Design with Codex CLI"));
    EXPECT_TRUE(ui::isEnabled("chatDraft"));
}

TEST_F(ChatPanel, IsClosedWithoutAPage)
{
    launch();
    ASSERT_TRUE(ui::appears("Ask for a change…"));
    app().setActivePage(std::nullopt);
    EXPECT_TRUE(ui::appears("Pick a page to start"));
    EXPECT_FALSE(ui::isEnabled(suggestion));
    EXPECT_FALSE(ui::isEnabled("chatDraft"));
    ui::savePicture("chat-no-page");
}

TEST_F(ChatPanel, TheDeveloperSwitchSendsTheFirstRequest)
{
    tool.script(R"([{"reply": "Hello."}])"_json);
    settings.setString("debug.chat", "Say hello");
    launch();
    ASSERT_TRUE(ui::appears("reply") && turnEnds());
    // Exactly one call shows that the request went out by itself and was not repeated.
    EXPECT_EQ(tool.calls("Say hello").size(), 1);
}

} // namespace
