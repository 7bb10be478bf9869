/*
 * Runs the built program on a desktop of its own and works it through what it shows: clicks, typed
 * text, dialogs, signals. The tests build up an app, a page and a title, end the program in
 * different ways, start it again on the same home folder and look for the last edit. Steps depend
 * on those before them: editing the title needs the page from addPage(), which needs the app from
 * addApp(). HeldLibrary stretches the moment of saving so that other events can fall into it.
 */
#include "Local/Storage/SqliteConnection.h"
#include "Support/Files.h"
#include "support/TestPictures.h"
#include "support/Unzip.h"
#include "support/desktop/RunningProgram.h"

#include <QElapsedTimer>
#include <QTimer>

#include <csignal>

namespace {

const QString title = "Know *every* tide";
/// Only a page that has both edits shows this colour: the title's asterisks say where it goes.
const QString highlight = "FF00FF";

const RunningProgram::Path titleField{"designPanel", "words"};
const RunningProgram::Path highlightButton{"designPanel", "Type", "Highlight", "colour"};

/// Another writer holds the library for a while, so that storing the last edits takes that long.
class HeldLibrary {
public:
    HeldLibrary(const QString& database, std::chrono::milliseconds time)
        : m_other(database, SqliteConnection::Access::readWrite)
    {
        // Takes SQLite's write lock at once instead of at the first write, so the program's save
        // has to wait from here on.
        m_other.exec("BEGIN IMMEDIATE");
        m_release.setSingleShot(true);
        m_release.callOnTimeout([this] { m_other.exec("COMMIT"); });
        // The timer fires only while this process runs its event loop, so the lock can last longer
        // than the given time but not shorter.
        m_release.start(time);
    }

    bool isReleased() const { return !m_other.isInTransaction(); }

private:
    SqliteConnection m_other;
    // Declared after the connection and so destroyed before it: the timer cannot commit on a
    // connection that is gone.
    QTimer m_release;
};

qsizetype pixelsOf(const QColor& color, const QImage& picture)
{
    // At four bytes a pixel the rows have no padding, so the picture can be counted as one run of
    // pixels.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const auto* const pixels = reinterpret_cast<const QRgb*>(rgb.constBits());
    return std::count(pixels, pixels + rgb.width() * rgb.height(), color.rgb());
}

/// The program as it ships, in the hands of a new user.
class EndToEnd : public testing::Test {
protected:
    // emplace() destroys the previous RunningProgram before it makes the new one, so this also
    // serves to start again on the same home.
    void start(RunningProgram::Launch launch = RunningProgram::Launch::direct) { drovik.emplace(desktop, launch); }

    void addApp()
    {
        drovik->click({"Add Your App…"});
        drovik->see({"Add an app"});
        drovik->type("Harbor");
        drovik->press("Return");
        drovik->click({"platform:ios"});
        for (const char* step : {"Where does it run?", "Connect the app’s code", "About the app", "Ready to add"}) {
            // Waits for each step's heading, or a Return could reach the step before it.
            drovik->see({step});
            drovik->press("Return");
        }
        drovik->seeNo({"Ready to add"});
    }

    void addLanguage()
    {
        drovik->rightClick({"set:Harbor v1"});
        drovik->click({"Languages…"});
        drovik->click({"language:de"});
        drovik->click({"Save"});
        // The sheet has to be gone before the new row is looked for behind it.
        drovik->seeNo({"language:de"});
        drovik->see({"row de"});
    }

    void addPage()
    {
        drovik->press("ctrl+2");
        drovik->click({"Add Page"});
        drovik->fill({"Gift promo"}, "Tides");
        drovik->click({"Add"});
        drovik->seeNo({"Add a page"});
        drovik->see({"page:Tides"});
    }

    void importScreenshots()
    {
        const QStringList screenshots{folder.filePath("screen-1.png"), folder.filePath("tides.png")};
        // The colours tell the two pages apart in the exported pictures, where checkArchive()
        // looks for them.
        files::write(screenshots[0], testPicture(Qt::red));
        files::write(screenshots[1], testPicture(Qt::blue));
        drovik->click({"Gallery"});
        drovik->dropFiles({"gallery"}, screenshots);
        drovik->see({"Added 2 screens for iOS"});
    }

    void openTitlePanel() { openTitlePanelOf(*drovik); }

    static void openTitlePanelOf(RunningProgram& program)
    {
        program.click({"Editor"});
        program.click({"page:Tides"});
        program.click({"Title"});
        program.click({"Design"});
    }

    /// The last keystroke is followed by Ctrl+Q long before its save is due.
    void editTitleAndStyleAndQuitAtOnce()
    {
        openTitlePanel();
        drovik->fill(titleField, title);
        drovik->click(highlightButton);
        drovik->fillAndQuit({"Hex"}, highlight);
    }

    void findTheEdits()
    {
        openTitlePanel();
        EXPECT_EQ(drovik->text(titleField), title);
        drovik->click(highlightButton);
        EXPECT_EQ(drovik->text({"Hex"}), highlight);
        drovik->press("Escape");
    }

    void exportAll()
    {
        drovik->press("ctrl+1");
        drovik->click({"Export All"});
        drovik->answerDialog("Export", archive);
        ASSERT_TRUE(eventually([&] { return QFile::exists(archive); }, std::chrono::minutes(5)));
    }

    void checkArchive()
    {
        QMap<QString, QImage> pages;
        for (const auto& [name, content] : unzipped(files::read(archive).value_or(""))) {
            pages[name] = QImage::fromData(content, "PNG");
            // Content that is no PNG gives a null picture of size 0 × 0, so it fails here too.
            EXPECT_EQ(pages[name].size(), QSize(1242, 2688)) << name.toStdString();
        }
        // QMap sorts its keys, so the names are expected in alphabetical order: six pages in each
        // of two languages.
        ASSERT_THAT(pages.keys(),
                    testing::ElementsAre("de/01-screen-1.png", "de/02-screen-2.png", "de/03-screen-3.png",
                                         "de/04-screen-4.png", "de/05-screen-5.png", "de/06-tides.png",
                                         "en/01-screen-1.png", "en/02-screen-2.png", "en/03-screen-3.png",
                                         "en/04-screen-4.png", "en/05-screen-5.png", "en/06-tides.png"));

        const QImage edited = pages["en/06-tides.png"];
        const QImage untouched = pages["en/01-screen-1.png"];
        // Each screenshot must have reached the page that its file name matches: tides.png the new
        // page, screen-1.png the first.
        EXPECT_EQ(edited.pixelColor(edited.rect().center()), Qt::blue);
        EXPECT_EQ(untouched.pixelColor(untouched.rect().center()), Qt::red);
        // The lower bound leaves room for smoothed edges. The other page must have none of this
        // colour, as the style was given to one title only.
        EXPECT_GT(pixelsOf(QColor(u'#' + highlight), edited), 2000);
        EXPECT_EQ(pixelsOf(QColor(u'#' + highlight), untouched), 0);
    }

    /// A new user's app with one page, whose title panel is open.
    void makePageAndOpenItsTitle()
    {
        addApp();
        addPage();
        openTitlePanel();
    }

    // Members are destroyed from the last to the first: the program ends before its desktop, and
    // the folder that both use goes last.
    QTemporaryDir folder;
    const QString database = folder.filePath("home/.local/share/Drovik/tarnel.sqlite");
    QString archive = folder.filePath("harbor.zip");
    Desktop desktop{folder.filePath("home")};
    std::optional<RunningProgram> drovik;
};

TEST_F(EndToEnd, ANewUserMakesASetQuitsComesBackAndExportsIt)
{
    start();
    addApp();
    addLanguage();
    addPage();
    importScreenshots();
    editTitleAndStyleAndQuitAtOnce();

    start();
    findTheEdits();
    exportAll();
    drovik->quitWith("alt+F4");
    checkArchive();
}

TEST_F(EndToEnd, ASecondLaunchHandsOverToTheFirstWhoseWindowComesForward)
{
    start();
    drovik->see({"Add Your App…"});
    desktop.send({"getactivewindow", "windowminimize"});
    // Makes sure that the window has lost the keyboard, so that having it later is the second
    // launch's doing.
    drovik->seeKeyboard(false);

    QProcess second;
    second.setProcessEnvironment(desktop.environment());
    second.start(QCoreApplication::applicationDirPath() + "/drovik", {});
    ASSERT_TRUE(second.waitForFinished(60'000));
    // Ending normally with code 0 is how a launch that handed over differs from one that failed.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    drovik->seeKeyboard(true);
    drovik->see({"Add Your App…"});
    drovik->quitWith("ctrl+q");
}

TEST_F(EndToEnd, ASignalToEndQuitsAsQuitDoesAndKeepsTheLastEdits)
{
    start();
    makePageAndOpenItsTitle();
    const std::pair<const char*, int> endings[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& [name, number] : endings) {
        // Each turn ends one program and leaves the next one running with the title open, so the
        // following signal has a target, and the last program is quit after the loop.
        SCOPED_TRACE(name);
        // Long before its save is due.
        drovik->fill(titleField, QString("Sent off by ") + name);
        drovik->quitWithSignal(number);
        start();
        openTitlePanel();
        EXPECT_EQ(drovik->text(titleField), QString("Sent off by ") + name);
    }
    drovik->quitWith("ctrl+q");
}

TEST_F(EndToEnd, ALaunchWhileTheFirstQuitsWaitsForItAndOpensTheLibrary)
{
    start();
    makePageAndOpenItsTitle();
    drovik->fill(titleField, "Stored on the way out");
    // Another writer holds the library, so that quitting waits for its save; the launch comes meanwhile.
    std::optional<HeldLibrary> held(std::in_place, database, std::chrono::milliseconds(1500));
    // Only sends the keys, as the test has to go on while the first program is still quitting.
    desktop.send({"key", "ctrl+q"});
    std::optional<RunningProgram> second(std::in_place, desktop);
    drovik->expectEnd();
    // The first program had an edit to store and could not write it before the lock was released,
    // so an earlier end would mean that it quit without saving.
    EXPECT_TRUE(held->isReleased());
    held.reset();

    openTitlePanelOf(*second);
    EXPECT_EQ(second->text(titleField), "Stored on the way out");
    second->quitWith("ctrl+q");
}

TEST_F(EndToEnd, ALaunchWhileTheFirstIsStuckQuittingSaysSoAtOnceAndCanEndIt)
{
    start();
    makePageAndOpenItsTitle();
    // Stores the page first, so that each turn below starts with the title ready to edit.
    drovik->quitWith("ctrl+q");

    const QString waiting = "The Drovik you quit is still storing your changes";
    const std::pair<const char*, bool> endings[] = {{"waited for", false}, {"ended", true}};
    for (const auto& [name, isEnded] : endings) {
        SCOPED_TRACE(name);
        start();
        openTitlePanel();
        const QString typed = QString("Typed before it was ") + name;
        drovik->fill(titleField, typed);
        // So that it is still storing when it is stopped.
        const HeldLibrary held(database, std::chrono::seconds(1));
        drovik->press("ctrl+q");
        // Stuck on its way out, with no time to answer anyone.
        drovik->sendSignal(SIGSTOP);

        // The time is only printed, as it varies between machines; the check is that the message
        // appears while the first program is stopped.
        QElapsedTimer launched;
        launched.start();
        std::optional<RunningProgram> second(std::in_place, desktop);
        second->see({waiting});
        std::cerr << "Said that the first still stores " << launched.elapsed() << " ms after the launch\n";
        if (isEnded) {
            second->click({"End It"});
            drovik->expectKilled();
        } else {
            // Lets the stopped program go on, store its edit and end by itself, after which the
            // second one opens the library.
            drovik->sendSignal(SIGCONT);
            drovik->expectEnd();
        }
        openTitlePanelOf(*second);
        // A killed program may not have stored its edit, so the text is compared only where the
        // first was waited for.
        if (!isEnded)
            EXPECT_EQ(second->text(titleField), typed);
        second->quitWith("ctrl+q");
    }
}

TEST_F(EndToEnd, WhenTheDisplayGoesAwayTheLastEditIsStored)
{
    start();
    makePageAndOpenItsTitle();
    // Long before its save is due.
    drovik->fill(titleField, "Typed as the display went");
    desktop.endServer();
    // Qt's own way out when the display has gone.
    drovik->expectExit(1);

    // A new desktop on the same home folder, so the program started there opens the same library.
    const Desktop another(folder.filePath("home"));
    RunningProgram again(another);
    openTitlePanelOf(again);
    EXPECT_EQ(again.text(titleField), "Typed as the display went");
    again.quitWith("ctrl+q");
}

TEST_F(EndToEnd, NeitherAClosedTerminalNorASecondSignalCutsTheLastSendShort)
{
    using enum RunningProgram::Launch;
    start();
    makePageAndOpenItsTitle();
    drovik->quitWith("ctrl+q");

    struct Ending {
        const char* name;
        // hangUp() needs a program that was started from a terminal, so each ending names its own
        // kind of launch.
        RunningProgram::Launch launch;
        std::function<void(RunningProgram&)> send;
    };
    const Ending endings[] = {
        // The shell hangs up its job, and the kernel hangs up the same job again as the shell's session ends.
        {"a closed terminal", fromTerminal, [](RunningProgram& program) { program.hangUp(); }},
        {"two SIGTERMs", direct,
         [](RunningProgram& program) {
             program.sendSignal(SIGTERM);
             program.sendSignal(SIGTERM);
         }},
    };
    for (const auto& [name, launch, send] : endings) {
        SCOPED_TRACE(name);
        start(launch);
        openTitlePanel();
        const QString typed = QString("Kept through ") + name;
        drovik->fill(titleField, typed);
        {
            // The second signal comes while the edit waits for the library.
            const HeldLibrary held(database, std::chrono::seconds(1));
            send(*drovik);
            // Waits inside the block, so that the lock is still there when the signals arrive and
            // its timer can run meanwhile.
            drovik->expectEnd();
        }
        // Always a direct launch, whichever way the previous program was started: only the stored
        // text matters here.
        start();
        openTitlePanel();
        EXPECT_EQ(drovik->text(titleField), typed);
        drovik->quitWith("ctrl+q");
    }
}

TEST_F(EndToEnd, StartedUnderNohupItOutlivesItsTerminal)
{
    start();
    makePageAndOpenItsTitle();
    drovik->quitWith("ctrl+q");

    start(RunningProgram::Launch::fromTerminalUnderNohup);
    openTitlePanel();
    drovik->fill(titleField, "Typed before the terminal closed");
    drovik->hangUp();
    // A second edit after the terminal has gone shows that the program still takes input; its text
    // replaces the first and is the one looked for at the end.
    drovik->fill(titleField, "Typed after the terminal closed");
    // The web engine's processes outlive the terminal too.
    exportAll();
    // exportAll() only waits for the file to exist; this also makes sure that pages can be read
    // from it.
    EXPECT_FALSE(unzipped(files::read(archive).value_or("")).isEmpty());
    drovik->quitWith("ctrl+q");

    start();
    openTitlePanel();
    EXPECT_EQ(drovik->text(titleField), "Typed after the terminal closed");
    drovik->quitWith("ctrl+q");
}

} // namespace
