/*
 * Walks through the whole first use in one test: two apps, a set, a page, a language, screenshots
 * and an export. Each helper does one step through the window and checks its result, and each
 * builds on what the one before left selected, so their order is fixed. The last app added is an
 * iOS one, which decides the platform of the dropped screenshots and of the exported pages.
 */
#include "Support/Files.h"
#include "support/TestPictures.h"
#include "support/Unzip.h"
#include "support/window/SheetTest.h"

using testing::ElementsAre;

namespace {

/// A new user's way from an empty library to exported screenshots.
class FirstRun : public SheetTest {
protected:
    // Expects the wizard at its platform step and accepts each step as it stands with Return. Each
    // heading is looked up first, so a step that is missing or out of order is noticed.
    void finishWizard()
    {
        for (const char* step : {"Where does it run?", "Connect the app’s code", "About the app", "Ready to add"}) {
            ui::item(step);
            ui::press("Return");
        }
        ASSERT_TRUE(ui::disappears("Ready to add"));
    }

    void addAppByName()
    {
        ui::savePicture("first-run-empty");
        ui::click("Add Your App…");
        // The line break at the end works as Return and leads on to the platform step.
        ui::fill("e.g. Dishova", "Notes\n");
        ui::click("platform:android");
        finishWizard();
        EXPECT_TRUE(ui::appears("set:Notes v1"));
        EXPECT_EQ(app().os(), DeviceOS::android);
    }

    void addAppByLink()
    {
        ui::click("appSwitcher");
        ui::click("Add App…");
        // No platform is chosen on this way; the wizard must arrive at iOS from the store link.
        ui::fill("Link — optional", store.addApp("123", "Harbor"));
        ui::click("Continue");
        finishWizard();
        EXPECT_TRUE(ui::appears("set:Harbor v1"));
        EXPECT_TRUE(ui::isShown("Example Studio · 1 set"));
        EXPECT_EQ(app().os(), DeviceOS::ios);
    }

    void addSet()
    {
        ui::click("New Set");
        ui::fill("setName", "Summer\n");
        ASSERT_TRUE(ui::disappears("Create"));
        EXPECT_EQ(ui::text("windowTitle"), "Summer");
    }

    void addPage()
    {
        ui::click("Editor");
        ui::click("Add Page");
        ui::fill("Gift promo", "Tide table");
        ui::click("Add");
        ASSERT_TRUE(ui::disappears("Add a page"));
        EXPECT_TRUE(ui::isShown("page:Tide table"));
        // The id comes from the typed name: "Tide table" becomes "tide-table", which the file
        // dropped later has to match.
        EXPECT_EQ(app().activePage(), "tide-table");
    }

    void addLanguage()
    {
        ui::rightClick("set:Summer");
        ui::click("Languages…");
        ui::click("language:de");
        ui::click("Save");
        EXPECT_TRUE(ui::appears("2 languages"));
        EXPECT_THAT(codesOf(app().activeSetLocales()), ElementsAre("en", "de"));
    }

    void dropScreenshots()
    {
        ui::click("Gallery");
        ui::dropFiles("gallery",
                      {writeFile("shots/tide-table.png", testPicture(Qt::blue)),
                       writeFile("shots/screen-1.png", testPicture(Qt::red))});
        EXPECT_TRUE(ui::appears("Added 2 screens for iOS"));
    }

    /// The pictures of the exported archive, by their names in it.
    QMap<QString, QByteArray> exportAll()
    {
        const QString archive = folder.filePath("export.zip");
        // Queued before the click, because the save dialog takes its path from here.
        dialogs.answers.append(archive);
        ui::click("Export All");
        EXPECT_TRUE(eventually([&] { return QFile::exists(archive); }, std::chrono::minutes(4)));
        QMap<QString, QByteArray> pictures;
        for (const auto& [name, content] : unzipped(files::read(archive).value_or("")))
            pictures.insert(name, content);
        return pictures;
    }
};

TEST_F(FirstRun, LeadsFromAnEmptyLibraryToAnExport)
{
    launchSmall();
    ASSERT_TRUE(app().apps().isEmpty());
    addAppByName();
    addAppByLink();
    addSet();
    addPage();
    addLanguage();
    dropScreenshots();

    const QMap<QString, QByteArray> pictures = exportAll();
    ui::savePicture("first-run");
    // Six pages in two languages make 12 pictures.
    EXPECT_EQ(pictures.size(), 12);
    for (const auto& [name, color] : {std::pair{"en/01-screen-1.png", Qt::red}, {"de/06-tide-table.png", Qt::blue}}) {
        const QImage page = QImage::fromData(pictures[name]);
        // A name missing from the archive gives a null image of size 0 × 0, so the test ends here
        // before a pixel is read.
        ASSERT_EQ(page.size(), QSize(1242, 2688)) << name;
        EXPECT_EQ(page.pixelColor(page.rect().center()), color) << name;
    }
}

} // namespace
