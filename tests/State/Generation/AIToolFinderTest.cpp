#include "State/Generation/Agent/AIToolFinder.h"

#include "State/Generation/Agent/AgentRun.h"
#include "Support/Files.h"
#include "Support/Settings.h"
#include "support/Testing.h"
#include "support/state/StandInTool.h"

namespace {

class AIToolFinderTest : public testing::Test {
protected:
    QTemporaryDir folder;
    Settings settings{folder.filePath("settings.ini")};
    StandInTool tools{{AITool::claude, AITool::codex}};
};

TEST_F(AIToolFinderTest, ListsEveryToolWithItsVersion)
{
    QStringList found;
    AIToolFinder finder(settings);
    for (const DetectedTool& tool : await(finder.detectTools()))
        found.append(rawValue(tool.tool) + ' ' + (tool.isUsable() ? tool.version.value_or("?") : "missing"));
    EXPECT_THAT(found, testing::ElementsAre("claude 2.0.14", "codex 0.46.0", "gemini missing"));
}

TEST_F(AIToolFinderTest, PrefersTheSavedToolAndSearchesAgainWhenTheChoiceChanges)
{
    AIToolFinder finder(settings);
    finder.setSaved(AITool::codex);
    EXPECT_EQ(await(finder.preferred()), tools.detected(AITool::codex));

    tools.uninstall(AITool::codex);
    // Codex is gone by now, yet the earlier answer stands: a new search waits for setSaved to
    // change the choice.
    EXPECT_EQ(await(finder.preferred()), tools.detected(AITool::codex));

    finder.setSaved(AITool::gemini);
    EXPECT_EQ(await(finder.preferred()), tools.detected(AITool::claude));

    tools.uninstall(AITool::claude);
    finder.setSaved(std::nullopt);
    EXPECT_EQ(await(finder.preferred()), std::nullopt);
}

TEST_F(AIToolFinderTest, FindsAndRunsAToolThatOnlyTheLoginShellKnows)
{
    const QString toolFolder = QFileInfo(*tools.detected().path).path();
    const QString shell = folder.filePath("shell");
    // The greeting has no newline, so it runs into whatever the command prints. PATH is cut down
    // to the tool's folder, hence the printenv function with a full path. The command is expected
    // as the second argument.
    files::write(shell,
                 "#!/bin/sh\nprintf Welcome\nprintenv() { /usr/bin/printenv \"$@\"; }\nPATH='" + toolFolder.toUtf8()
                     + "'\neval \"$2\"\n");
    QFile::setPermissions(shell, QFile::ReadOwner | QFile::ExeOwner);
    // The old value is captured before the next line replaces it, and comes back even when an
    // ASSERT leaves the test early.
    const auto restore = qScopeGuard([before = qgetenv("SHELL")] { qputenv("SHELL", before); });
    qputenv("SHELL", shell.toUtf8());

    AIToolFinder finder(settings, {.asksLoginShell = true});
    const QList<DetectedTool> found = await(finder.detectTools());
    ASSERT_EQ(found[0].path, tools.detected().path);
    EXPECT_FALSE(found[2].isInstalled());

    AgentRun run(found[0]);
    run.start({.prompt = "Hello"});
    ASSERT_TRUE(eventually([&] { return !run.isRunning(); }));
    EXPECT_EQ(tools.calls().last().searchPath.section(':', 0, 0), toolFolder);
}

} // namespace
