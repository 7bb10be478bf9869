#include "State/Chat/ChatThreads.h"
#include "State/Generation/Agent/AIToolFinder.h"
#include "State/Generation/CopyRules.h"
#include "support/TestPictures.h"
#include "support/state/EditorTest.h"
#include "support/state/StandInTool.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Chat : public EditorTest {
protected:
    // Gives the page a screenshot.
    Chat() { await(editor.setScreen(testPicture())); }

    QCoro::Task<> say(const QString& request)
    {
        chat.setDraft(request);
        return chat.send();
    }

    /// Starts a turn and returns while the tool waits for "go"; then it gives `reply`.
    QCoro::Task<> stalledTurn(const QString& reply = "Late.", const QString& says = {})
    {
        // Used once; later calls get "Again." from the second rule. Reading "current.jpg" is what
        // sets the activity that the wait below looks for, so the turn is known to have reached
        // the tool when this returns.
        QJsonObject rule{{"waitsFor", "go"}, {"reads", QJsonArray{"current.jpg"}}, {"reply", reply}, {"once", true}};
        if (!says.isEmpty())
            rule["says"] = says;
        tool.script(QJsonArray{rule, QJsonObject{{"reply", "Again."}}});
        auto turn = say("Wait");
        EXPECT_TRUE(eventually([&] { return chat.activity() == "Looking at the screenshot"; }));
        return turn;
    }

    /// One line for each message: "assistant! Stopped." is an error of the assistant.
    QStringList transcript() const
    {
        // Indexed by the number of the message's role, so the order must match the `Role`
        // enumeration.
        const QStringList roles{"user", "assistant", "note"};
        QStringList lines;
        for (const EditorChat::Message& message : chat.messages()) {
            // Also asserts that nothing is streaming or running, so it may be called only after
            // the turn was awaited.
            EXPECT_FALSE(message.isStreaming);
            lines.append(roles[static_cast<int>(message.role)] + (message.isError ? "! " : ": ") + message.text);
        }
        EXPECT_FALSE(chat.isRunning() || chat.activity());
        return lines;
    }

    // Compares the last call with the first, so it tells something only from the second call on.
    bool resumesFirstSession() const { return tool.calls().last().arguments.contains(tool.calls().first().session); }

    // The order matters: the threads are built from the finder, and `chat` refers to a thread that
    // `threads` owns.
    StandInTool tool;
    AIToolFinder finder{settings};
    ChatThreads threads{app(), editor, finder};
    EditorChat& chat = threads.thread(set);
};

// Wraps the changes in the fenced JSON block in which an assistant's answer carries them.
QString answer(const QString& text, const QJsonValue& changes)
{
    return text + "\n```json\n" + json::serialize(QJsonObject{{"changes", changes}}) + "\n```";
}

// The rule lacks "once", so the same reply serves each call, including the follow-up turns of the
// text check.
QJsonArray replying(const QString& reply)
{
    return {QJsonObject{{"reply", reply}}};
}

} // namespace

TEST_F(Chat, ATurnAppliesEveryKindOfChangeAsOneUndoStep)
{
    const QString key = showBuiltinPage();
    const QJsonValue before = R"({"home": {"layers": [
        {"id": "a", "kind": "text", "text": "Old", "x": 310, "y": 270, "w": 200},
        {"id": "b", "kind": "text", "text": "Gone", "x": 310, "y": 270, "w": 200}]}})"_json;
    storeStyles(before);
    // The title holds a backslash and an "n", which must be stored as a real line break. The "y"
    // given as text is taken as 260, while "left" is no number, so "a" keeps its x of 310 though
    // its other values change.
    QJsonArray changes = R"([
        {"op": "title", "text": "Cook\\n*faster*"},
        {"op": "title", "text": "Schneller kochen", "language": "de"},
        {"op": "style", "set": {"gradTo": "#000000", "gradFrom": "#000000", "gradVia": "#000000"}},
        {"op": "addText", "text": "Fresh", "y": "260", "size": 24, "front": false},
        {"op": "updateLayer", "id": "a", "set": {"text": "New", "opacity": 0.9, "x": "left"}},
        {"op": "removeLayer", "id": "b"},
        {"op": "makeLayer", "html": "<body style='background: red'>", "name": "Badge", "width": 200}])"_json.toArray();
    changes.append(QJsonObject{{"op", "screenText"}, {"key", key}, {"value", "Inside"}});
    // The changes are given once. A turn that the text check starts gets the second reply, so they
    // aren't applied again.
    tool.script(QJsonArray{QJsonObject{{"once", true}, {"reply", answer("Done.", changes)}},
                           QJsonObject{{"reply", "Left as asked."}}});

    await(say("  Restyle it\n"));
    // Only the first two lines are compared, since notes of the text check may follow.
    EXPECT_THAT(transcript().first(2), ElementsAre("user: Restyle it", "assistant: Done."));
    EXPECT_THAT(chat.messages()[1].applied,
                ElementsAre("Title: Cook\\n*faster*", "Title (de): Schneller kochen",
                            "Style: gradFrom, gradTo, gradVia", "Added text: Fresh", "Moved or changed New",
                            "Removed Gone", "Made Badge", "In-screen text: Inside"));
    EXPECT_EQ(chat.draft(), "");

    const QJsonValue texts = storedTexts()["home"];
    EXPECT_EQ(texts["en"]["title"], "Cook\n*faster*");
    EXPECT_EQ(texts["en"]["screen"][key], "Inside");
    EXPECT_EQ(texts["de"]["title"], "Schneller kochen");
    // "b" is gone, so the order is "a", then the added text, then the drawn badge.
    const QList<KesmoLayer> layers = KesmoLayer::list(storedStyles()["home"]["layers"]);
    ASSERT_EQ(layers.size(), 3);
    EXPECT_EQ(std::tuple(layers[0].x, layers[0].opacity), std::tuple(310, 0.9));
    EXPECT_EQ(std::tuple(layers[1].y, layers[1].size, layers[1].front), std::tuple(260, 24, false));
    EXPECT_EQ(std::tuple(layers[2].y, layers[2].w, layers[2].asset.has_value()), std::tuple(672, 200, true));

    // One undo takes back all the style operations of the turn together.
    editor.undo();
    EXPECT_EQ(storedStyles(), before);
}

TEST_F(Chat, TheToolGetsThePageInAPrivateFolderAndKeepsItsSession)
{
    tool.script(replying("Which colour?"));
    // Typed right before the request; the prompt must already have it.
    editor.setTitle("Just typed");
    await(say("Recolour"));
    const StandInTool::Call call = tool.calls().first();
    EXPECT_TRUE(call.prompt.startsWith("CURRENT PAGE (JSON): {\"canvas\":"));
    EXPECT_TRUE(call.prompt.contains(R"("titles":{"en":"Just typed"})") && call.prompt.contains("\"linesShown\""));
    EXPECT_TRUE(call.prompt.endsWith("like translating a title).\n\nREQUEST: Recolour"));
    EXPECT_TRUE(call.arguments.filter("(use \\n to break)").value(0).endsWith(CopyRules::cssToAvoid()));
    EXPECT_EQ(QImage(call.folder + "/current.jpg").size(), QSize(720, 1558));
    // Two levels above the call's folder, neither the group nor others may read, which keeps the
    // page's contents private.
    EXPECT_FALSE(QFileInfo(call.folder + "/../..").permissions() & (QFile::ReadGroup | QFile::ReadOther));

    // Without a picture of the page the turn still runs and resumes its session. The picture of
    // the turn before must be gone, or the tool would judge an outdated page.
    wire().fail("GET /composite");
    await(say("Blue"));
    EXPECT_TRUE(resumesFirstSession());
    EXPECT_FALSE(QFile::exists(call.folder + "/current.jpg"));

    // A session belongs to the tool that began it, so another tool has to start afresh.
    finder.setSaved(AITool::codex);
    await(say("Green"));
    EXPECT_EQ(tool.calls().last().tool, AITool::codex);
    EXPECT_FALSE(resumesFirstSession());
}

TEST_F(Chat, TwoTextCheckTurnsAreFollowedByTheAutomaticRepair)
{
    // The tool gives the same overlong German title each time, so the check can't be satisfied by
    // asking again.
    tool.script(replying(answer("Longer.", R"([{"op": "title", "language": "de",
        "text": "Plane jedes Essen der ganzen Familie in einer ruhigen Ansicht!"}])"_json)));
    await(say("Translate"));

    const QStringList lines = transcript();
    // The request and its answer, two rounds of note and answer, the repair's note and the closing
    // note: 2 + 4 + 2 = 8. The closing note tells what even the repair left unsolved.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(QRegularExpression("^note: Text check: \\d problems — asking Claude Code to fix them\\.$")
                    .match(lines[2])
                    .hasMatch());
    EXPECT_EQ(lines[4], lines[2]);
    EXPECT_EQ(lines[6], "note: Fitted the text:");
    EXPECT_TRUE(lines[7].startsWith("note! Still not right — adjust by hand or ask again:\n- "));
    EXPECT_EQ(tool.calls("say so in one line:\nIn de:\n- ").size(), 2);
    // The repair made the title smaller; none of the tool's answers touched its size.
    EXPECT_LT(editor.resolved("home", "de").titleSize, 66);
}

TEST_F(Chat, EditsWhileTheTextIsFittedAndTheRepairsBothStay)
{
    // A nearly white title on white, at size 90 and with a long text to come, needs a repair of
    // both colour and size.
    storeStyles(R"({"home": {"gradFrom": "#ffffff", "gradVia": "#ffffff", "gradTo": "#ffffff",
                             "titleColor": "#fefefe", "titleSize": 90}})"_json);
    tool.script(replying(answer("Longer.", R"([{"op": "title", "language": "en",
        "text": "Plan every meal for your whole family in one calm weekly view"}])"_json)));
    // Makes an edit at each measurement during the fitting, so that edits and repairs alternate.
    // Writing back an older copy of the style on either side would lose a layer or undo a repair.
    const QStringList layers = editAtEachMeasurement([&] { return say("Longer"); },
                                                     [&](int) { return chat.activity() == "Fitting the text"; });

    EXPECT_GT(layers.size(), 8);
    expectEditsKept(layers);
    EXPECT_LT(editor.resolved("home", "en").titleSize, 90);
    EXPECT_NE(editor.resolved("home", "en").titleColor, "#fefefe");
}

TEST_F(Chat, AReplyForAPageThatWasLeftChangesNothing)
{
    auto turn
        = stalledTurn(answer("Done.", R"([{"op": "title", "text": "Home"}, {"op": "addText", "text": "Hi"}])"_json));
    // The page changes while the tool is held, so the answer arrives for a page that is no longer
    // open. Neither its title nor its text may land on either page.
    showPage("list");
    tool.release("go");
    await(std::move(turn));
    EXPECT_TRUE(transcript().last().startsWith("note! Another page or language is open now"));
    EXPECT_EQ(storedStyles(), "{}"_json);
    EXPECT_EQ(storedTexts(), "{}"_json);
}

TEST_F(Chat, StoppingKeepsTheSessionAndIgnoresASecondRequestMeanwhile)
{
    auto turn = stalledTurn();
    // During a run the request isn't sent, but it remains as the draft. The later `send` uses that
    // draft, and it continues the stopped session.
    await(say("Too early"));
    EXPECT_EQ(chat.draft(), "Too early");
    chat.stop();
    // Stopping only asks the run to end; the transcript is complete once the turn itself has
    // finished.
    await(std::move(turn));
    EXPECT_THAT(transcript(), ElementsAre("user: Wait", "assistant! Stopped."));
    await(chat.send());
    EXPECT_TRUE(resumesFirstSession());
}

TEST_F(Chat, ClearingEndsTheRunAndForgetsItsSession)
{
    auto turn = stalledTurn("Late.", "Let me look.");
    // Text the tool has written so far shows up before its reply is complete.
    EXPECT_EQ(chat.messages().last().text, "Let me look.");
    chat.clear();
    // The turn ends after the clearing and must not put "Late." or an error into the emptied chat.
    await(std::move(turn));
    EXPECT_THAT(transcript(), IsEmpty());
    await(say("Anew"));
    EXPECT_FALSE(resumesFirstSession());
}

TEST_F(Chat, QuittingEndsTheToolAndStartsNoOther)
{
    auto running = stalledTurn();
    const QString other = makeSet();
    showSet(other);
    threads.thread(other).setDraft("Still preparing");
    // This second turn is still being prepared when everything is stopped, while the first already
    // has its tool running. The single call at the end shows that it didn't go on to start one.
    auto preparing = threads.thread(other).send();
    threads.stopAll();
    await(std::move(running));
    await(std::move(preparing));
    EXPECT_EQ(tool.running(), 0);
    EXPECT_EQ(tool.calls().size(), 1);
}

TEST_F(Chat, AToolThatFailsSaysSoAndKeepsWhatItWrote)
{
    const QString failed = "Claude Code stopped with an error. Try again.";
    // With no text written, the failure is the assistant's own error message. Text that came
    // before it is kept as a normal message, and the failure follows as a note. The tool's own
    // wording, "Overloaded", isn't shown, and an empty reply counts as a failure.
    const std::pair<QJsonValue, QStringList> cases[] = {
        {R"([{"crashes": true}])"_json, {"assistant! " + failed}},
        {R"([{"says": "So far.", "crashes": true}])"_json, {"assistant: So far.", "note! " + failed}},
        {R"([{"says": "So far.", "error": "Overloaded"}])"_json, {"assistant: So far.", "note! " + failed}},
        {R"([{"reply": ""}])"_json, {"assistant! Claude Code didn’t answer. Try again."}},
    };
    for (const auto& [script, lines] : cases) {
        // Empties the chat, so each case starts with its own request as the first line, which
        // `mid(1)` skips.
        chat.clear();
        tool.script(script);
        await(say("Try"));
        EXPECT_EQ(transcript().mid(1), lines) << testing::PrintToString(script);
    }
}

TEST_F(Chat, AToolThatCannotStartEndsTheTurnWithTheReason)
{
    tool.script(replying("Here now."));
    // Lets the finder settle on a tool first; it is then removed after the turn has begun, so the
    // failure comes from starting the program and the system's reason is shown.
    await(finder.preferred());
    auto turn = say("Try");
    tool.uninstall(AITool::claude);
    await(std::move(turn));
    EXPECT_THAT(transcript(), ElementsAre("user: Try", "assistant! No such file or directory"));

    // With the tool back, the next request must work: the failed start may leave nothing behind
    // that blocks the chat.
    tool.install(AITool::claude);
    await(say("Again"));
    EXPECT_EQ(transcript().last(), "assistant: Here now.");
}

TEST_F(Chat, WithoutAToolTheDraftStays)
{
    for (const AITool each : allAITools)
        tool.uninstall(each);
    // A blank request adds no message, so the single line below belongs to "Help". That request
    // isn't listed as sent either, and it stays in the draft to be sent once a tool is there.
    await(say(" \n"));
    await(say("Help"));
    ASSERT_EQ(transcript().size(), 1);
    EXPECT_TRUE(transcript().first().startsWith("assistant! No AI tool is installed on this computer."));
    EXPECT_EQ(chat.draft(), "Help");
}
