#include "support/state/StandInTool.h"
#include "support/window/WindowTest.h"

namespace {

class SettingsWindow : public WindowTest {
protected:
    StandInTool tools{{AITool::codex}};
};

TEST_F(SettingsWindow, ShowsTheLibraryAndOffersOnlyInstalledTools)
{
    launch();
    ui::chooseMenu({"Drovik", "Settings…"});
    EXPECT_EQ(ui::text("libraryPath"), options.library.root);
    EXPECT_EQ(ui::text("aiPicker"), "Ask next time");

    ui::click("aiPicker");
    // Only Codex is installed by the fixture, so the entry for this one is listed but can't be
    // chosen.
    EXPECT_FALSE(ui::isEnabled("Claude Code — not installed"));
    ui::savePicture("settings-picker");
    ui::press("Down");
    ui::press("Down");
    ui::press("Return");
    EXPECT_EQ(settings.string("generate.ai"), "codex");
    EXPECT_TRUE(ui::text("aiPicker").startsWith("Codex CLI "));
}

TEST_F(SettingsWindow, WarnsOfARememberedToolThatIsGoneUntilItIsFoundAgain)
{
    const QString warning = "Gemini CLI isn’t on this computer anymore. Choose another, or install it and look again.";
    // Stored before launch, so the window meets a choice whose tool is already missing.
    settings.setString("generate.ai", "gemini");
    launch();
    ui::press("Ctrl+,");
    ASSERT_TRUE(ui::appears(warning));
    EXPECT_EQ(ui::text("aiPicker"), "Gemini CLI — not installed");
    ui::savePicture("settings");

    tools.install(AITool::gemini);
    ui::click("Look Again");
    ASSERT_TRUE(ui::appears("Look Again"));
    EXPECT_FALSE(ui::isShown(warning));
    // The choice has to survive the time without its tool: neither the warning nor the new search
    // may replace it.
    EXPECT_EQ(settings.string("generate.ai"), "gemini");

    ui::press("Esc");
    EXPECT_TRUE(ui::disappears("Look Again"));
}

} // namespace
