#include "State/Generation/Agent/AgentRun.h"

#include "support/Testing.h"
#include "support/state/StandInTool.h"

using testing::ElementsAre;

namespace {

/// A run with everything that it has reported.
struct WatchedRun {
    explicit WatchedRun(const DetectedTool& tool)
        : run(std::make_unique<AgentRun>(tool))
    {
        // The callbacks capture this, so a WatchedRun must stay where it was built. A call without
        // a file_path leaves a trailing space, which trimmed() removes: "Grep " becomes "Grep".
        run->onToolCall = [this](const AgentRun::ToolCall& call) {
            uses.append((call.name + ' ' + call.input["file_path"].toString()).trimmed());
        };
        run->onToolResult = [this](bool failed) { failures.append(failed); };
        run->onText = [this](const QString& piece) { text += piece; };
        run->onExit = [this](bool isOk, const QString& answer) { ok = isOk, reply = answer; };
    }

    void complete(AgentRun::Turn turn = {.prompt = "Hello"})
    {
        run->start(turn);
        ASSERT_TRUE(eventually([&] { return ok.has_value(); }));
    }

    // Held by pointer so that a test can destroy the run while the rest of the record stays
    // readable.
    std::unique_ptr<AgentRun> run;
    QStringList uses;
    QList<bool> failures;
    QString text;
    // Empty until onExit reports, which tells a run that is still going, or that ended silently,
    // from one that failed.
    std::optional<bool> ok;
    QString reply;
};

class AgentRunTest : public testing::Test {
protected:
    // Joins the arguments of the last call with "|" and puts SESSION in place of the run's session
    // id, which would otherwise differ from the expected text.
    QString commandLine(AITool tool, const AgentRun::Turn& turn, bool wantsText = false)
    {
        WatchedRun watched(tools.detected(tool));
        // Whether onText is set changes the command line: with it, claude also gets
        // --include-partial-messages. It has to be cleared before the run starts.
        if (!wantsText)
            watched.run->onText = {};
        watched.complete(turn);
        return tools.calls().last().arguments.join('|').replace(watched.run->sessionId().value_or("?"), "SESSION");
    }

    StandInTool tools;
};

class DialectTest : public AgentRunTest, public testing::WithParamInterface<AITool> {
protected:
    WatchedRun watched{tools.detected(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Tools, DialectTest, testing::ValuesIn(allAITools),
                         [](const auto& info) { return rawValue(info.param).toStdString(); });

TEST_P(DialectTest, ReportsToolUsesTextAndTheLastAnswer)
{
    tools.script(R"([{"says": "Let me look. ", "reads": ["Views/Home.txt"], "reply": "Größe 🍋 is fine now"}])"_json);
    watched.complete();

    // The two lists run in parallel: the Grep failed and the Read succeeded.
    EXPECT_THAT(watched.uses, ElementsAre("Grep", "Read Views/Home.txt"));
    EXPECT_THAT(watched.failures, ElementsAre(true, false));
    // The text gathers everything said during the turn, while the reply holds just the last
    // answer.
    EXPECT_EQ(watched.text, "Let me look. Größe 🍋 is fine now");
    EXPECT_EQ(watched.reply, "Größe 🍋 is fine now");
    EXPECT_EQ(watched.ok, true);
    EXPECT_TRUE(watched.run->sessionId());
    EXPECT_FALSE(watched.run->wasTerminated());
}

TEST_P(DialectTest, AFailedTurnIsNotOkThoughTheStatusIsZero)
{
    tools.script(R"([{"error": "Please sign in"}])"_json);
    watched.complete();
    EXPECT_EQ(watched.ok, false);
    EXPECT_EQ(watched.reply, "Please sign in");
}

TEST_P(DialectTest, APromptTooLargeForAnArgumentStillArrives)
{
    // Each é takes two bytes in UTF-8, so the prompt is 140,000 bytes, above the 131,072 that
    // Linux allows for a single argument.
    const QString prompt(70'000, u'é');
    watched.complete({.prompt = prompt});
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print both huge strings.
    EXPECT_TRUE(tools.calls().last().prompt == prompt);
}

TEST_F(AgentRunTest, CommandLines)
{
    const AgentRun::Turn plain{.folder = "/", .prompt = "Hi"};
    const AgentRun::Turn full{.folder = "/",
                              .prompt = "Hi",
                              .resume = "old",
                              .extraDirs = {"/a", "/b"},
                              .images = {"/1.png", "/2.png"},
                              .system = "Be brief",
                              .access = AgentRun::Access::readOnly};

    EXPECT_EQ(commandLine(AITool::claude, plain),
              "-p|Hi|--output-format|stream-json|--verbose|--strict-mcp-config"
              "|--allowedTools|Read|Glob|Grep|--disallowedTools|Edit|Write|Bash|NotebookEdit");
    // Read-only access narrows the allowed tools to Read and moves Glob and Grep to the refused
    // ones.
    EXPECT_EQ(commandLine(AITool::claude, full, true),
              "-p|Hi|--output-format|stream-json|--verbose|--strict-mcp-config|--include-partial-messages"
              "|--append-system-prompt|Be brief|--resume|old|--add-dir|/a|--add-dir|/b|--allowedTools|Read"
              "|--disallowedTools|Edit|Write|Bash|NotebookEdit|Glob|Grep|WebFetch|WebSearch|Task");
    EXPECT_EQ(commandLine(AITool::codex, plain), "exec|--json|--skip-git-repo-check|-s|read-only|-C|/|Hi");
    // A resumed codex run gets its sandbox through -c and has no -C for the folder. The system
    // text goes in front of the prompt, parted by a rule.
    EXPECT_EQ(commandLine(AITool::codex, full),
              "exec|resume|--json|--skip-git-repo-check|-c|sandbox_mode=\"read-only\"|old|Be brief\n\n---\n\nHi"
              "|-i|/1.png|/2.png");
    // Gemini is given a session id of its own, and "old" appears nowhere in its arguments.
    EXPECT_EQ(commandLine(AITool::gemini, full),
              "-p|Be brief\n\n---\n\nHi|--output-format|stream-json|--skip-trust|--session-id|SESSION"
              "|--include-directories|/a|--include-directories|/b");
    EXPECT_EQ(tools.calls().last().folder, "/");
}

TEST_F(AgentRunTest, OnlyCodexCommandsThatPrintAFileAreReads)
{
    QByteArray output;
    // The shell wrapper and the quotes have to be peeled off to reach the path. The first two
    // commands count as reads of their file, while head on README and rg both come out as Grep.
    for (const char* command : {"bash -lc 'cat Sources/App.txt'", "sed -n '1,80p' Views/Home.txt", "head -n 40 README",
                                "/bin/zsh -lc \"rg -n Login app.js\""}) {
        const QJsonObject item{{"type", "command_execution"}, {"command", command}};
        output += json::serialize(QJsonObject{{"type", "item.started"}, {"item", item}}) + '\n';
    }
    tools.script(QJsonArray{QJsonObject{{"raw", QString(output)}}});
    WatchedRun watched(tools.detected(AITool::codex));
    watched.complete();
    EXPECT_THAT(watched.uses, ElementsAre("Read Sources/App.txt", "Read Views/Home.txt", "Grep", "Grep"));
}

TEST_F(AgentRunTest, ACrashKeepsWhatGeminiHadWrittenAndLeavesNoChild)
{
    // The script breaks off without a reply, so the answer has to come from the text that had
    // already arrived.
    tools.script(R"([{"says": "Half an ans", "startsChild": true, "crashes": true}])"_json);
    WatchedRun watched(tools.detected(AITool::gemini));
    watched.complete();
    EXPECT_EQ(watched.ok, false);
    EXPECT_EQ(watched.reply, "Half an ans");
    EXPECT_TRUE(eventually([&] { return tools.running() == 0; }));
}

TEST_F(AgentRunTest, StopEndsEvenAToolThatIgnoresIt)
{
    tools.script(R"([{"waitsFor": "never", "startsChild": true, "ignoresTerm": true}])"_json);
    WatchedRun watched(tools.detected());
    watched.run->start({.prompt = "Hello"});
    // Two processes, the tool and its child, must be up before the stop, or the test could pass
    // without a child to end.
    ASSERT_TRUE(eventually([&] { return tools.running() == 2; }));

    watched.run->stop();
    ASSERT_TRUE(eventually([&] { return watched.ok && tools.running() == 0; }));
    EXPECT_EQ(watched.ok, false);
    // This is what sets a stopped run apart from one that failed by itself, as both report false.
    EXPECT_TRUE(watched.run->wasTerminated());
}

TEST_F(AgentRunTest, ARunDestroyedInACallbackEndsSilently)
{
    tools.script(R"([{"reads": ["a.txt", "b.txt"], "waitsFor": "never", "startsChild": true}])"_json);
    WatchedRun watched(tools.detected());
    // The callback destroys the run that is calling it, so the run may not touch its own members
    // once the callback returns. The script still has a second read to report, which must not
    // arrive.
    watched.run->onToolCall = [&](const AgentRun::ToolCall&) { watched.run.reset(); };
    watched.run->start({.prompt = "Hello"});

    ASSERT_TRUE(eventually([&] { return !watched.run && tools.running() == 0; }));
    EXPECT_EQ(watched.ok, std::nullopt);
    EXPECT_TRUE(watched.failures.isEmpty());
}

} // namespace
