/*
 * Tests the gallery, where each language is a row and each page a cell in it, from thumbnails and
 * reordering to the lightbox, dropped screenshots, exports and the store listing. Tests mostly
 * fill the library before launching the window, then act through the window and compare what it
 * shows with what the library stored. Requests on the wire can be held, failed and counted, which
 * makes short states such as loading or a half-finished import stay long enough to be checked.
 * Plain coloured screenshots tell the pages apart by the pixel in the middle of their picture.
 */
#include "State/Editor/EditorModel.h"
#include "State/Editor/TitleNotice.h"
#include "State/Library/GalleryModel.h"
#include "Support/Files.h"
#include "Views/Common/SheetPresenter.h"
#include "Views/Shell/QuitState.h"
#include "support/StandInStore.h"
#include "support/TestPictures.h"
#include "support/ThisProgram.h"
#include "support/Unzip.h"
#include "support/window/WindowTest.h"

#include <QQuickWindow>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Gallery : public WindowTest {
protected:
    static QQuickItem* row(const QString& locale) { return ui::item("row " + locale); }
    // The same page occurs once in each language, so it is looked up inside its row.
    static QQuickItem* cell(const QString& locale, const QString& page)
    {
        return ui::item({"page " + page, row(locale)});
    }

    /// The colour in the middle of a picture view, which for a page lies on the phone's screen.
    static QColor middleOf(const ui::Target& view)
    {
        const QImage image = ui::item(view)->property("image").value<QImage>();
        return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
    }

    // Adds up the differences of the three channels and allows less than 30 in all, which leaves
    // room for small shifts from rendering. Shown (4, 250, 3) against green (0, 255, 0) gives 12
    // and passes, while red against green gives 510.
    [[nodiscard]] static bool comesToShow(const ui::Target& view, const QColor& color)
    {
        return eventually([&] {
            const QColor shown = middleOf(view);
            // An invalid colour reads as 0 in each channel, so without this check a view with no
            // picture yet would pass for black.
            return shown.isValid()
                && std::abs(shown.red() - color.red()) + std::abs(shown.green() - color.green())
                    + std::abs(shown.blue() - color.blue())
                < 30;
        });
    }

    static ui::Target thumbnail(const QString& locale, const QString& page)
    {
        return {"thumbnail", cell(locale, page)};
    }

    // Returns once the upload is done, so a window launched afterwards finds the screenshot in the
    // library.
    void addScreen(const QString& set, const QString& page, const QColor& color, DeviceOS os = DeviceOS::android)
    {
        await(client().uploadScreen(set, page, os, {}, {}, testPicture(color), "image/png"));
    }

    // Asks the library and not the window, so it shows the order that was really saved. A language
    // without an order of its own gives an empty list.
    QStringList storedRow(const QString& locale) { return await(client().order(app().activeSet())).value(locale); }

    // Waits for the export to write the file. One that can't be read comes back empty, and the
    // caller's comparison then fails.
    QByteArray savedFile(const QString& path)
    {
        EXPECT_TRUE(eventually([&] { return QFile::exists(path); }));
        return files::read(path).value_or(QByteArray());
    }
};

TEST_F(Gallery, ThumbnailsArriveARowIsReorderedAndExported)
{
    const QString set = openSet({"home", "list", "stats"}, {"en", "de"});
    const QMap<QString, QColor> colors{{"home", Qt::red}, {"list", Qt::green}, {"stats", Qt::blue}};
    for (const QString& page : colors.keys())
        addScreen(set, page, colors[page]);
    // Held so that the progress can be seen: three pages in two languages make the 6 it counts. No
    // thumbnail may be asked for until this request is through.
    const auto warming = wire().hold("POST /api/warm");
    launch();

    EXPECT_TRUE(ui::appears("Rendering 6 pages…"));
    EXPECT_THAT(wire().requests("GET /composite"), testing::IsEmpty());
    warming.release();
    for (const char* locale : {"en", "de"}) {
        for (const QString& page : colors.keys())
            EXPECT_TRUE(comesToShow(thumbnail(locale, page), colors[page])) << locale;
    }
    EXPECT_TRUE(ui::disappears("galleryProgress"));

    // Dropping the last page on the first turns home, list, stats into stats, home, list, and for
    // German alone.
    ui::dragOnto(cell("de", "stats"), cell("de", "home"));
    EXPECT_TRUE(eventually([&] { return storedRow("de") == QStringList{"stats", "home", "list"}; }));
    // The press that begins a drag must not also count as a click, which would open the page.
    EXPECT_FALSE(ui::isShown("lightbox"));
    // The cells' places are compared exactly, so their movement has to be over.
    ui::settle();
    // The English row kept its order and serves as the ruler: German stats now stands in the first
    // column, and German list in the third.
    EXPECT_EQ(cell("de", "stats")->x(), cell("en", "home")->x());
    EXPECT_EQ(cell("de", "list")->x(), cell("en", "stats")->x());
    ui::savePicture("gallery-reordered");

    // One path for each save dialog, used in the order in which the dialogs open.
    dialogs.answers = {folder.filePath("de.zip"), folder.filePath("page.png")};
    ui::click({"Export", row("de")});
    ui::click("This Language as Zip…");
    const ZipEntries entries = unzipped(savedFile(folder.filePath("de.zip")));
    // Ends the test when entries are missing, since the lines below read them by index.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_THAT(entries[0].first.toStdString(), HasSubstr("01-stats"));
    EXPECT_TRUE(ui::appears("Saved “de.zip”"));

    ui::hover(cell("de", "home"));
    ui::click({"Export this page as PNG", cell("de", "home")});
    // The page exported alone must match its picture in the archive byte for byte.
    EXPECT_EQ(savedFile(folder.filePath("page.png")), entries[1].second);
    // These are the names the dialogs proposed. The 02 follows the new German order, in which home
    // comes second.
    EXPECT_THAT(dialogs.shown, ElementsAre("Launch-de-android-dark.zip", "de-02-home.png"));
}

TEST_F(Gallery, MarksTheCutTitlesAndAsksBeforeExportingThem)
{
    const QString set = openSet({"home", "list"}, {"en", "de"});
    // Long enough to be cut at its end, while the title of the other page is one long word that
    // has to break. The two cases have different warnings.
    const QString cut = "Behalte all deine Gewohnheiten, Trainingseinheiten und Fortschritte an einem einzigen Ort";
    EXPECT_TRUE(post("/api/texts?set=" + set,
                     QJsonObject{{"home",
                                  QJsonObject{{"en", QJsonObject{{"title", "All in one place"}}},
                                              {"de", QJsonObject{{"title", cut}}}}},
                                 {"list", QJsonObject{{"de", QJsonObject{{"title", "Gesundheitsüberwachung"}}}}}})
                    .isSuccess());
    launch();

    // The notice names a size that depends on how the text was measured, so it is built from the
    // library's own measurement and only its beginning is fixed here.
    const QString notice
        = TextFit::titleNotice(await(client().textFit(set, "home", DeviceOS::android, ThemeName::dark, "de")));
    ASSERT_TRUE(notice.startsWith("The title is cut off with “…”: at size ")) << notice.toStdString();
    ASSERT_TRUE(ui::appears({"warning", cell("de", "home")}));
    ui::hover({"warning", cell("de", "home")});
    EXPECT_TRUE(ui::appears(notice));
    ui::hover({"warning", cell("de", "list")});
    EXPECT_TRUE(ui::appears("“Gesundheitsüberwachung” is too long for a line of the title, so it breaks in the middle. "
                            "Shorten it or lower the title’s Size."));
    // English home has a short title, and English list was given none.
    for (const auto& [locale, page] : {std::pair{"en", "home"}, {"en", "list"}})
        EXPECT_FALSE(ui::isShown({"warning", cell(locale, page)})) << locale << " " << page;

    // Cancelling writes nothing; the answer that goes on names the page and its language.
    dialogs.answers = {folder.filePath("all.zip")};
    ui::click({"Export", row("en")});
    ui::click("All Languages as Zip…");
    ASSERT_TRUE(ui::appears("Some titles aren’t shown whole"));
    EXPECT_TRUE(
        ui::isShown("This page ends its title in “…”:\n• home: Deutsch\n"
                    "This page breaks a word of its title in the middle:\n• list: Deutsch (“Gesundheitsüberwachung”)\n"
                    "Shorten those titles or lower their Size to show them whole."));
    ui::savePicture("export-cut-titles");
    ui::click("Cancel");
    EXPECT_TRUE(ui::disappears("Some titles aren’t shown whole"));
    // The question comes before the save dialog, so cancelling it means that no dialog was opened.
    EXPECT_THAT(dialogs.shown, testing::IsEmpty());
    ASSERT_TRUE(eventually([&] { return ui::isEnabled({"Export", row("en")}); }));

    ui::click({"Export", row("en")});
    ui::click("All Languages as Zip…");
    ui::click("Export Anyway");
    // Two pages in two languages: the pages with cut titles are exported along with the rest.
    EXPECT_EQ(unzipped(savedFile(folder.filePath("all.zip"))).size(), 4);
    EXPECT_TRUE(ui::appears("Saved “all.zip”"));

    // A language without the cut title goes out without the question.
    dialogs.answers = {folder.filePath("en.zip")};
    ui::click({"Export", row("en")});
    ui::click("This Language as Zip…");
    EXPECT_EQ(unzipped(savedFile(folder.filePath("en.zip"))).size(), 2);
    EXPECT_FALSE(ui::isShown("Some titles aren’t shown whole"));

    // So does the page alone.
    ui::hover(cell("de", "home"));
    ui::click({"Export this page as PNG", cell("de", "home")});
    ASSERT_TRUE(ui::appears("A title isn’t shown whole"));
    EXPECT_TRUE(ui::isShown("This page ends its title in “…”:\n• home: Deutsch\n"
                            "Shorten that title or lower its Size to show it whole."));
    ui::press("Esc");
    EXPECT_TRUE(ui::disappears("A title isn’t shown whole"));
    // Only the archives of all languages and of English got as far as a dialog; the single page
    // was called off before one.
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(Gallery, RestsBehindTheEditorAndThenShowsItsEdits)
{
    openSet({"home", "list"}, {"en", "de"});
    launch();
    const auto picture = [] { return ui::item(thumbnail("de", "list"))->property("image").value<QImage>(); };
    ASSERT_TRUE(eventually([&] { return !picture().isNull(); }));
    // Waits until the gallery has loaded everything, so that no late request of its own upsets the
    // count taken below.
    ASSERT_TRUE(ui::disappears("galleryProgress"));
    const QImage original = picture();

    ui::hover(cell("de", "list"));
    ui::click({"Edit", cell("de", "list")});
    ASSERT_TRUE(ui::disappears("gallery"));
    EXPECT_EQ(app().activePage(), "list");
    EXPECT_EQ(app().activeLocale(), "de");

    // Adds up the three kinds of request the gallery makes for its pictures. A sum that stays the
    // same means that it rested.
    const auto galleryRequests = [&] {
        return wire().requests("GET /api/gallery-status").size() + wire().requests("POST /api/warm").size()
            + wire().requests("GET /composite").size();
    };
    const qsizetype requestsBefore = galleryRequests();
    // Going to iOS and back would give a visible gallery reason to load again; behind the editor
    // it must not.
    ui::click("iOS");
    ui::click("Android");
    await(editor().loaded());
    // Marks the state before the edit, to which Ctrl+Z returns at the end.
    editor().checkpoint();
    editor().setStyle(StyleField::phoneRotateZ, 30);
    EXPECT_EQ(galleryRequests(), requestsBefore);

    // The edit has not been saved yet.
    ui::press("Ctrl+1");
    // A view that is still empty also differs from the original, so a null picture does not count
    // as the edit.
    EXPECT_TRUE(eventually([&] { return picture() != original && !picture().isNull(); }));

    ui::press("Ctrl+Z");
    // Equality of the whole picture shows that undo reached the gallery too, with nothing left of
    // the rotation.
    EXPECT_TRUE(eventually([&] { return picture() == original; }));
}

TEST_F(Gallery, TheLightboxAndTheScrollPositionSurviveTheEditor)
{
    const QString set = openSet({"home", "list"}, {"en", "de", "fr", "ja"});
    addScreen(set, "list", Qt::green);
    launch();
    QQuickItem* const list = ui::item("languageList");
    ui::scroll(list, 3);
    ui::click(cell("de", "home"));
    // Read after the click, so scrolling done to reach the cell is already part of the position to
    // be restored.
    const QVariant scrollPosition = list->property("contentY");
    EXPECT_GT(scrollPosition.toDouble(), 0);
    EXPECT_EQ(ui::text("lightboxTitle"), "home");
    EXPECT_FALSE(ui::isEnabled("Previous"));

    ui::press("Right");
    EXPECT_TRUE(comesToShow("lightboxPicture", Qt::green));
    // A picture this wide shows that the lightbox loaded the large version and did not stretch the
    // thumbnail.
    EXPECT_GT(ui::item("lightboxPicture")->property("image").value<QImage>().width(), 1000);
    EXPECT_FALSE(ui::isEnabled("Next"));
    ui::savePicture("lightbox");

    ui::click("Editor");
    // Pressed in the editor, Esc must not close the lightbox that waits in the hidden gallery.
    ui::press("Esc");
    ui::click("Gallery");
    EXPECT_EQ(ui::text("lightboxDetail"), "2 of 2 · 🇩🇪 Deutsch");
    ui::press("Esc");
    EXPECT_TRUE(ui::disappears("lightbox"));
    EXPECT_EQ(list->property("contentY"), scrollPosition);
}

TEST_F(Gallery, TheLightboxTriesAFailedPictureAgain)
{
    addScreen(openSet({"home"}), "home", Qt::green);
    // Failing before the launch, so that no picture is there already for the lightbox to fall back
    // on.
    wire().fail("GET /composite");
    launch();
    ui::click(cell("en", "home"));
    ASSERT_TRUE(ui::appears("Can’t show this picture"));
    ui::savePicture("lightbox-failed");

    wire().mend("GET /composite");
    ui::click("Try Again");
    EXPECT_TRUE(comesToShow("lightboxPicture", Qt::green));
    EXPECT_FALSE(ui::isShown("Try Again"));
}

TEST_F(Gallery, ALongRowIsReorderedPastItsEdgeAndFromTheKeyboard)
{
    const QStringList pages = QString("a b c d e f g h i j").split(u' ');
    openSet(pages);
    wire().fail("POST /api/warm");
    launch();
    // Narrow enough that ten pages do not fit and the drag has to go past the edge of the row.
    window().resize(1000, 680);

    QQuickItem* const first = cell("en", "a");
    ui::settle();
    // The end point is measured from the dragged cell, 2 pixels inside the right edge of its row:
    // with a row 900 wide and the cell at 20, that is 878. The last argument runs while the button
    // is still down and waits until the cell has come to position 9, the last of ten.
    ui::drag(first, {60, 100}, {row("en")->width() - first->x() - 2, 100}, {},
             [&] { EXPECT_TRUE(eventually([&] { return first->property("position") == 9; })); });
    EXPECT_TRUE(eventually([&] { return storedRow("en").join("") == "bcdefghija"; }));

    cell("en", "b")->forceActiveFocus(Qt::TabFocusReason);
    // Right moves the focus from b to c. The first Alt+Left takes c past b, and the second finds
    // it already at the front and changes nothing.
    for (const char* keys : {"Right", "Alt+Left", "Alt+Left"})
        ui::press(keys);
    EXPECT_TRUE(eventually([&] { return storedRow("en").join("") == "cbdefghija"; }));
    ui::press("Return");
    EXPECT_EQ(ui::text("lightboxTitle"), "c");
    ui::press("Esc");
    // Closing the lightbox must give the focus back to the cell it was opened from, or the
    // keyboard would lose its place.
    EXPECT_TRUE(eventually([&] { return cell("en", "c")->hasActiveFocus(); }));
}

TEST_F(Gallery, MakesOnlyTheRowsNearTheView)
{
    const QStringList codes = codesOf(app().config()->storeLocales.value());
    // The limit below means something only if there are far more languages than fit in the window.
    ASSERT_GT(codes.size(), 30);
    openSet({"home"}, codes);
    wire().fail("POST /api/warm");
    launch();

    ui::settle();
    // Each row that exists holds one such cell, so this counts the rows that were made.
    EXPECT_LT(ui::findAll("page home").size(), 6);
    // Called by name through the meta-object, as the C++ type at hand does not offer this method
    // of the list. Reaching the end must make the last row.
    ui::item("languageList")->metaObject()->invokeMethod(ui::item("languageList"), "positionViewAtEnd");
    EXPECT_TRUE(ui::appears("row " + codes.last()));
}

TEST_F(Gallery, TakesDroppedScreenshotsAndPointsToTheirPlatform)
{
    openSet({"home", "list"});
    launch();
    writeFile("shots/list.png", testPicture(Qt::blue));
    writeFile("shots/notes.txt", "Not a picture");

    // The folder is dropped as a whole. The file named after a page is taken, and the text file is
    // counted as not used.
    ui::dropFiles("gallery", {folder.filePath("shots")});
    EXPECT_TRUE(ui::appears("Added 1 screen for Android · 1 not used"));
    EXPECT_TRUE(comesToShow(thumbnail("en", "list"), Qt::blue));

    ui::click("iOS");
    EXPECT_TRUE(ui::appears("Switch to Android"));
    // The screenshot belongs to Android alone, so its pure blue must not show on iOS.
    EXPECT_NE(middleOf(thumbnail("en", "list")).blue(), 255);
    ui::savePicture("gallery-other-platform");
    ui::click("Switch to Android");
    EXPECT_EQ(app().os(), DeviceOS::android);
    EXPECT_FALSE(ui::isShown("Switch to Android"));
}

TEST_F(Gallery, ASignalDuringAnImportEndsItThereAndTheNextLaunchNamesWhatMayNotHaveArrived)
{
    QStringList pages;
    QList<QUrl> files;
    for (int page = 1; page <= 8; ++page) {
        pages.append(QString("shot-%1").arg(page));
        files.append(QUrl::fromLocalFile(writeFile("drop/" + pages.last() + ".png", testPicture(Qt::blue))));
    }
    const QString set = openSet(pages);
    const QString route = "POST /api/screen";
    const auto count = [&] { return await(client().screenSlots(set)).size(); };

    // At full speed every picture lands within the time that quitting gives them.
    launch();
    ui::dropFiles("gallery", {folder.filePath("drop")});
    // Waits for the first upload, so that the quit falls in the middle of the import.
    ASSERT_TRUE(eventually([&] { return !wire().requests(route).isEmpty(); }));
    quitting().quitWithoutAsking();
    ASSERT_TRUE(eventually([&] { return !window().isVisible(); }));
    quit();
    EXPECT_EQ(count(), 8);
    EXPECT_FALSE(settings.string("imported.unarrived." + set));

    // With a library that keeps the second one, the rest are never sent, and the next launch names them.
    launch();
    const qsizetype before = wire().requests(route).size();
    // Lets the first upload of this launch through and holds the second. A request is counted
    // before it is tested: with 8 made earlier, the tenth is the one that is held.
    const auto held = wire().hold(route, [&](const Request&) { return wire().requests(route).size() == before + 2; });
    ui::dropFiles("gallery", {folder.filePath("drop")});
    ASSERT_TRUE(eventually([&] { return held.isWaiting(); }));
    quitting().quitWithoutAsking();
    ASSERT_TRUE(eventually([&] { return !window().isVisible(); }));
    // Counted while the second upload is still held, then again after the quit, to show that
    // releasing it set off no further ones.
    const qsizetype sent = wire().requests(route).size() - before;
    held.release();
    quit();
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(wire().requests(route).size() - before, sent);
    // Only shot-1 is known to have arrived. The held shot-2 counts as doubtful, which leaves seven
    // files: five by name and 2 more.
    const QString said = "Drovik quit while it imported screenshots, and these may not have arrived: shot-2.png, "
                         "shot-3.png, shot-4.png, shot-5.png, shot-6.png and 2 more. Drop them again.";
    launch();
    EXPECT_TRUE(ui::appears(said));
    quit();
    launch();
    ui::settle();
    // The notice is given at one launch and must not come back at the next.
    EXPECT_FALSE(ui::isShown(said));
}

TEST_F(Gallery, ADropWhileTheChosenSetOpensGoesToThatSet)
{
    const QString first = openSet({"home", "list"});
    // No page id is shared between the two sets, so the file detail.png can match a page only in
    // this one.
    const QString second = makeSet({"intro", "detail"});
    await(client().updateSet(second, {.name = "Summer"}));
    launch();

    // Held so that the set is already chosen while its pages are still unknown, which is when the
    // file is dropped.
    const auto pages = wire().hold("GET /api/pages");
    ui::click("set:Summer");
    ASSERT_TRUE(eventually([&] { return pages.isWaiting(); }));
    ui::dropFiles("gallery", {writeFile("detail.png", testPicture(Qt::blue))});
    EXPECT_TRUE(ui::appears("Added 1 screen for Android"));
    ui::savePicture("gallery-drop-while-set-opens");
    pages.release();
    EXPECT_TRUE(comesToShow(thumbnail("en", "detail"), Qt::blue));
    ui::savePicture("gallery-drop-during-switch");
    EXPECT_THAT(await(client().screenSlots(second)), ElementsAre(ScreenSlot{"detail", "android"}));
    // The set that was open before must have received nothing.
    EXPECT_THAT(await(client().screenSlots(first)), testing::IsEmpty());
}

TEST_F(Gallery, TheChosenSetShowsNoOtherSetsPagesWhileItsOwnLoad)
{
    openSet({"home", "list"});
    const QString second = makeSet({"intro", "detail"});
    await(client().updateSet(second, {.name = "Summer"}));
    launch();
    // The cell has to be there first; otherwise its disappearance below would prove nothing.
    ASSERT_TRUE(ui::appears(cell("en", "list")));

    const auto pages = wire().hold("GET /api/pages");
    ui::click("set:Summer");
    ASSERT_TRUE(eventually([&] { return pages.isWaiting(); }));
    // Had they stood in, a drag of the previous set's cells would save their ids as this set's order.
    EXPECT_TRUE(ui::disappears({"page list", row("en")}));
    ui::settle();
    // Pages that are still loading must not be taken for a set that has none.
    EXPECT_FALSE(ui::isShown("This set has no pages"));
    ui::savePicture("gallery-set-opening");

    pages.release();
    EXPECT_TRUE(ui::appears(cell("en", "detail")));
    // Once the set's own pages are there, dragging works again and saves their ids alone.
    ui::dragOnto(cell("en", "detail"), cell("en", "intro"));
    EXPECT_TRUE(eventually([&] { return storedRow("en") == QStringList{"detail", "intro"}; }));
    EXPECT_FALSE(ui::isShown("This set has no pages"));
}

TEST_F(Gallery, ShowsAFailureUntilItIsDismissed)
{
    openSet({"home"});
    launch();
    // The tags in the message must appear as they are, not as formatting.
    wire().fail("GET /api/download-all", "The <b>disk</b> is full");
    ui::click("Export All");
    EXPECT_TRUE(ui::appears("The <b>disk</b> is full"));
    ui::savePicture("gallery-failure");
    ui::click("Dismiss");
    EXPECT_TRUE(ui::disappears("The <b>disk</b> is full"));
}

TEST_F(Gallery, SaysWhatToDoNextWhileThereAreNoPages)
{
    launch();
    ui::savePicture("gallery-new-library");
    ui::click("Add Your App…");
    EXPECT_TRUE(services().sheets.property("isAddingApp").toBool());
    quit();

    // The second launch finds a set without pages, so the gallery now leads to adding a page and
    // no longer to adding an app.
    await(client().createSet("Empty", {}, {}));
    launch();
    ui::click("Add a Page…");
    EXPECT_TRUE(services().sheets.property("isAddingPage").toBool());
}

TEST_F(Gallery, NamesALanguageInAScriptThatMustBeShaped)
{
    openSet({"home"}, {"hi"});
    launch();
    ui::click(cell("hi", "home"));
    EXPECT_EQ(ui::text("lightboxDetail"), "1 of 1 · 🇮🇳 हिन्दी");
    ui::click("Editor");
    EXPECT_EQ(ui::text("windowSubtitle"), "home · 🇮🇳 हिन्दी · Android");
    // Grabbing the window makes it draw the Hindi name, which the log test below relies on when it
    // runs this test again.
    EXPECT_FALSE(ui::item("windowSubtitle")->window()->grabWindow().isNull());
}

// Runs the test above in a process of its own, where the logging rules can be set from outside and
// the error output read as a whole. That test is found by its name, so renaming it means changing
// the name here too.
TEST(GalleryLog, QtsNoteOnTheFacesThatCannotShapeALanguagesNameStaysOffTheTerminal)
{
    const auto errorsOfRun = [](const QString& rules) {
        QProcessEnvironment environment;
        // Makes Qt write its messages to the error output, where they can be read, whatever it
        // would otherwise choose.
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert("QT_LOGGING_RULES", rules);
        const ProgramRun run = ThisProgram("Gallery.NamesALanguageInAScriptThatMustBeShaped", environment).finish();
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        return run.errors;
    };
    const QByteArray note = "OpenType support missing for";
    EXPECT_FALSE(errorsOfRun("").contains(note));
    // The same run says it when asked: the journey does make Qt fall back.
    EXPECT_TRUE(errorsOfRun("drovik.text.fallback=true").contains(note));
}

TEST_F(Gallery, ShowsTheStoreListing)
{
    StandInStore store;
    options.lookupAddress = store.lookupAddress();
    // One app without screenshots and one with three. The one added last is the one the window
    // opens with.
    for (const auto& [id, screenshots] : {std::pair("11", 0), std::pair("22", 3)}) {
        const StoreListing listing = await(client().lookupApp(store.addApp(id, "Food & Drink", screenshots)));
        await(app().addListedApp(listing.appId, listing.info, {}));
    }
    launch();

    ui::click("App Store");
    EXPECT_TRUE(ui::appears("3 screenshots on the App Store"));
    ui::click("screenshot 2");
    EXPECT_EQ(ui::text("lightboxDetail"), "2 of 3");
    EXPECT_TRUE(eventually([] { return middleOf("lightboxPicture").isValid(); }));
    ui::click("Close");
    ui::savePicture("gallery-listing");

    // Such a listing has no row in the sidebar, and is left as soon as the library has been read again.
    app().selectApp("11");
    EXPECT_TRUE(ui::appears("No sets yet"));
    // Reading the library to the end would leave this listing again, so the hold is asked for
    // before it is opened.
    wire().hold("GET /api/pages");
    app().setActiveSet(appStoreSetId);
    EXPECT_TRUE(ui::appears("No screenshots on the App Store"));
}

} // namespace
