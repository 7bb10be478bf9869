/*
 * Tests the main window as a whole: opening the library and trying again, the toolbar, the
 * windows' places, the updates menu and the way a running job is shown. The fixture adds nothing
 * to WindowTest, so each test arranges settings, library and replies itself before it launches.
 * Replies that are failed or held on the wire make short states, such as an action in progress,
 * last long enough to be checked. Several tests quit and launch again to see what was kept.
 */
#include "Local/LocalURLProtocol.h"
#include "State/Generation/GenerationModel.h"
#include "Support/Files.h"
#include "Views/Shell/ShellState.h"
#include "support/state/StandInTool.h"
#include "support/window/WindowTest.h"

#include <QQuickWindow>

#include <cerrno>

namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, SaysWhyTheLibraryDoesNotOpenAndTriesAgain)
{
    // Has to come before the launch, because the application asks for its configuration while it
    // opens.
    wire().fail("GET /api/config", "The disk is gone");
    launch();
    ASSERT_TRUE(ui::appears("Can’t open the library"));
    EXPECT_TRUE(ui::isShown("The disk is gone"));
    for (const char* control : {"Editor", "iOS", "Light", "Export All", "Regenerate"})
        EXPECT_FALSE(ui::isEnabled(control)) << control;
    // The shortcut must be as dead as the disabled buttons while there is no library to create a
    // set in.
    ui::press("Ctrl+N");
    EXPECT_FALSE(app().isCreatingSet());
    ui::savePicture("offline");

    wire().mend("GET /api/config");
    // Mending alone would let the library open at once; the held answer keeps "Opening the
    // library…" on the screen until it has been seen.
    const auto config = wire().hold("GET /api/config");
    ui::click("Try Again");
    EXPECT_TRUE(ui::appears("Opening the library…"));
    config.release();
    EXPECT_TRUE(ui::appears("galleryWorkspace"));
    EXPECT_TRUE(ui::isEnabled("Editor"));
}

TEST_F(MainWindow, TriesAgainUntilTheLibraryOpens)
{
    // A file where the library's folder belongs.
    files::write(options.library.root, "");
    launch();
    ASSERT_TRUE(ui::appears("Can’t open the library"));
    const QString notAFolder = app().connection().message;
    // The system's own words for the error, which follow the user's language.
    EXPECT_EQ(notAFolder, "Couldn’t create the folder “library”: " + qt_error_string(EEXIST));
    EXPECT_TRUE(ui::isShown(notAFolder));

    // Then a folder, but another process has it open.
    files::remove(options.library.root);
    // An optional, so that reset() can close this backend in the middle of the test and free the
    // library.
    std::optional<LocalBackend> other(std::in_place, options);
    await(LocalURLProtocol(*other).open());
    ui::click("Try Again");
    // The other backend lives in the test's own process, so the message has to name this very
    // application and its process id.
    const QString inUse
        = QString("The library is open in %1 (process %2). Quit it there, then try again.")
              .arg(QCoreApplication::applicationName(), QString::number(QCoreApplication::applicationPid()));
    EXPECT_TRUE(ui::appears(inUse));
    EXPECT_FALSE(ui::isShown(notAFolder));

    other.reset();
    ui::click("Try Again");
    EXPECT_TRUE(ui::appears("galleryWorkspace"));
    EXPECT_TRUE(ui::isEnabled("Editor"));
}

TEST_F(MainWindow, OffersNoWorkOnASetThatDoesNotExist)
{
    launch();
    // Without a set, the title falls back to the application's name; once "Spring" exists, its
    // name takes over.
    EXPECT_EQ(ui::text("windowTitle"), "Drovik");
    for (const char* action : {"Export All", "Regenerate"})
        EXPECT_FALSE(ui::isEnabled(action)) << action;
    ui::click("Editor");
    EXPECT_FALSE(ui::isShown("Add Page"));

    await(app().createBlankSet("Spring"));
    EXPECT_TRUE(ui::appears("Add Page"));
    EXPECT_EQ(ui::text("windowTitle"), "Spring");
    ui::click("Gallery");
    for (const char* action : {"Export All", "Regenerate"})
        EXPECT_TRUE(ui::isEnabled(action)) << action;
}

TEST_F(MainWindow, TheToolbarsChoicesSurviveARestart)
{
    openSet();
    launch();
    // The click on "Style" is the one that leaves "inspector.shown" false, as checked after the
    // restart.
    for (const char* control : {"iOS", "Light", "Editor", "Style"})
        ui::click(control);
    quit();

    launch();
    EXPECT_EQ(app().os(), DeviceOS::ios);
    EXPECT_EQ(app().theme(), ThemeName::light);
    EXPECT_TRUE(ui::appears("Export PNG"));
    EXPECT_FALSE(settings.flag("inspector.shown", true));
}

TEST_F(MainWindow, EachWindowOpensWhereItWasClosedAndAlwaysOnTheScreen)
{
    // The screen of these tests is narrower than the main window may be.
    const auto settingsWindow = [] {
        ui::press("Ctrl+,");
        // Waits for the settings window to exist, as item() needs something to find. The result is
        // dropped because a missing item shows up in the next line.
        std::ignore = ui::appears("libraryPath");
        return ui::item("libraryPath")->window();
    };
    launch();
    const QRect area = window().screen()->availableGeometry();
    settingsWindow()->setFramePosition(area.topLeft() + QPoint(40, 50));
    // A place is stored a little after the move. Here the test waits for it; the main window below
    // is quit without waiting, to cover the other path.
    ASSERT_TRUE(eventually([&] { return settings.number("window.settings.y") == area.y() + 50; }));
    // Quitting at once keeps what a move or resize has just changed.
    window().resize(window().minimumWidth(), window().minimumHeight() + 20);
    window().setFramePosition(area.topLeft() + QPoint(0, 30));
    // Lets the move and the resize reach the window before it quits, without giving a delayed save
    // time to run.
    QCoreApplication::processEvents();
    quit();

    launch();
    EXPECT_EQ(window().size(), QSize(window().minimumWidth(), window().minimumHeight() + 20));
    EXPECT_EQ(window().framePosition(), area.topLeft() + QPoint(0, 30));
    EXPECT_EQ(settingsWindow()->framePosition(), area.topLeft() + QPoint(40, 50));
    quit();

    // A place on a screen that has gone, and a size larger than the screen: the window fills it, frame and all.
    for (const auto& [key, value] : {std::pair{"x", -9000}, {"y", 40000}, {"width", 30000}, {"height", 20000}})
        settings.setNumber(QString("window.main.") + key, value);
    launch();
    EXPECT_EQ(window().frameGeometry(), area);
}

TEST_F(MainWindow, AnActionIsDisabledOnlyWhileItRuns)
{
    openSet({"home"});
    launch();

    // The held answer keeps the action running. Just its own button may be disabled meanwhile,
    // which "Export All" shows here and the reverse case repeats below.
    const auto regeneration = wire().hold("POST /api/regenerate");
    ui::click("Regenerate");
    EXPECT_FALSE(ui::isEnabled("Regenerate"));
    EXPECT_TRUE(ui::isEnabled("Export All"));
    regeneration.release();
    EXPECT_TRUE(eventually([] { return ui::isEnabled("Regenerate"); }));

    const auto download = wire().hold("GET /api/download-all");
    ui::click("Export All");
    EXPECT_FALSE(ui::isEnabled("Export All"));
    download.release();
    EXPECT_TRUE(eventually([] { return ui::isEnabled("Export All"); }));
}

TEST_F(MainWindow, TheToolbarFitsTheSmallestWindow)
{
    openSet();
    launch();
    window().resize(window().minimumSize());
    // Pulls the sidebar's edge far to the right, which leaves the toolbar as little room as the
    // window allows.
    ui::drag("sidebarEdge", {3, 200}, {400, 200});
    ui::settle();
    ui::savePicture("smallest");

    // Goes through the items from left to right and remembers where the last one ended. If one
    // ends at 210, the next must begin at 210 or later, or the two overlap.
    double end = 0;
    for (const char* name : {"windowTitle", "Gallery", "Editor", "iOS", "Light", "Export All", "Regenerate"}) {
        const QQuickItem* item = ui::item(name);
        // The items have different parents, so their places can be compared in the scene's
        // coordinates and not in their own.
        const QRectF place = item->mapRectToScene(item->boundingRect());
        EXPECT_GE(place.left(), end) << name;
        EXPECT_GT(place.width(), 30) << name;
        end = place.right();
    }
    EXPECT_LE(end, 1000);
}

TEST_F(MainWindow, OffersUpdatesOnlyWhenThereIsAFeed)
{
    launch();
    ui::click("Drovik");
    ASSERT_TRUE(ui::appears("About Drovik"));
    EXPECT_FALSE(ui::isShown("Check for Updates…"));
    quit();

    // The feed is set between quit() and launch(), as the menu entry depends on what the
    // application starts with. It points at the local machine, so no outside server is asked.
    updates = {.feedAddress = "http://127.0.0.1:1/feed", .publicKey = "key", .currentVersion = "1.0"};
    launch();
    ui::chooseMenu({"Drovik", "Check for Updates…"});
    ui::click("OK");
    EXPECT_TRUE(ui::disappears("OK"));
}

TEST_F(MainWindow, AJobShowsAsSheetOrPanelAndEndsWithTheApplication)
{
    StandInTool tool;
    tool.script(R"([{"waitsFor": "ever"}])"_json);
    const QString recipes = makeApp();
    app().selectApp(recipes);
    openSet({"home"}, {"en"}, recipes);
    app().setCodeFolder(recipes, folder.path());
    settings.setFlag("debug.generate", true);
    launch();

    auto* const shell = window().findChild<ShellState*>();
    ASSERT_TRUE(eventually([&] { return shell->showsGenerateSheet(); }));
    // Started directly on the generator, without the sheet's buttons. While the sheet is shown,
    // the panel must stay away; hiding the sheet brings it up.
    services().generation.generator()->discover(tool.detected());
    EXPECT_FALSE(shell->showsGenerationPanel());
    shell->setShowsGenerateSheet(false);
    EXPECT_TRUE(shell->showsGenerationPanel());

    // Without this wait, the zero after quitting could mean that the tool had never started.
    ASSERT_TRUE(eventually([&] { return tool.running() > 0; }));
    quit();
    EXPECT_TRUE(eventually([&] { return tool.running() == 0; }));
}

} // namespace
