#include "Local/Storage/SqliteConnection.h"
#include "Support/Files.h"
#include "support/TestPictures.h"
#include "support/Unzip.h"
#include "support/desktop/RunningProgram.h"

#include <QTimer>

#include <csignal>

namespace {

const QString title = "Know *every* tide";
/// Only a page that has both edits shows this colour: the title's asterisks say where it goes.
const QString highlight = "FF00FF";

const RunningProgram::Path titleField{"designPanel", "words"};
const RunningProgram::Path highlightButton{"designPanel", "Type", "Highlight", "colour"};

qsizetype pixelsOf(const QColor& color, const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const auto* const pixels = reinterpret_cast<const QRgb*>(rgb.constBits());
    return std::count(pixels, pixels + rgb.width() * rgb.height(), color.rgb());
}

/// The program as it ships, in the hands of a new user.
class EndToEnd : public testing::Test {
protected:
    void start() { drovik.emplace(desktop); }

    void addApp()
    {
        drovik->click({"Add Your App…"});
        drovik->see({"Add an app"});
        drovik->type("Harbor");
        drovik->press("Return");
        drovik->click({"platform:ios"});
        for (const char* step : {"Where does it run?", "Connect the app’s code", "About the app", "Ready to add"}) {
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
            EXPECT_EQ(pages[name].size(), QSize(1242, 2688)) << name.toStdString();
        }
        ASSERT_THAT(pages.keys(),
                    testing::ElementsAre("de/01-screen-1.png", "de/02-screen-2.png", "de/03-screen-3.png",
                                         "de/04-screen-4.png", "de/05-screen-5.png", "de/06-tides.png",
                                         "en/01-screen-1.png", "en/02-screen-2.png", "en/03-screen-3.png",
                                         "en/04-screen-4.png", "en/05-screen-5.png", "en/06-tides.png"));

        const QImage edited = pages["en/06-tides.png"];
        const QImage untouched = pages["en/01-screen-1.png"];
        EXPECT_EQ(edited.pixelColor(edited.rect().center()), Qt::blue);
        EXPECT_EQ(untouched.pixelColor(untouched.rect().center()), Qt::red);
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
    drovik->seeKeyboard(false);

    QProcess second;
    second.setProcessEnvironment(desktop.environment());
    second.start(QCoreApplication::applicationDirPath() + "/drovik", {});
    ASSERT_TRUE(second.waitForFinished(60'000));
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
    SqliteConnection other(database, SqliteConnection::Access::readWrite);
    other.exec("BEGIN IMMEDIATE");
    QTimer release;
    release.setSingleShot(true);
    release.callOnTimeout([&] { other.exec("COMMIT"); });
    desktop.send({"key", "ctrl+q"});
    release.start(1500);
    std::optional<RunningProgram> second(std::in_place, desktop);
    drovik->expectEnd();
    EXPECT_FALSE(other.isInTransaction());

    openTitlePanelOf(*second);
    EXPECT_EQ(second->text(titleField), "Stored on the way out");
    second->quitWith("ctrl+q");
}

} // namespace
