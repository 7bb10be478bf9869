/*
 * Edits a page on the canvas as a user would, with drags, double clicks, keys, the layers list and
 * the bars, and reads the result from the editor model. Each test opens a page with a title and
 * style overrides and then takes positions from the boxes that the preview reports, so clicks
 * follow the real layout. Model values are in the page's own units and pointer positions in canvas
 * pixels; scale() converts between them. Further tests cover saving, the notice about titles that
 * do not fit, window sizes and the locked store set.
 */
#include "Local/Storage/SqliteConnection.h"
#include "State/Editor/TitleNotice.h"
#include "Views/Canvas/CanvasMetrics.h"
#include "support/TestPictures.h"
#include "support/window/CanvasTest.h"

#include <QQuickWindow>

namespace {

using CanvasEditing = CanvasTest;

// Beta lies behind the phone and Alpha in front of it, so the stack reads Beta, phone, Alpha from
// the back.
const QJsonValue withTextLayers = R"({"layers": [
    {"id": "a", "kind": "text", "text": "Alpha", "x": 200, "y": 700, "w": 200, "color": "#ffffff"},
    {"id": "b", "kind": "text", "text": "Beta", "x": 400, "y": 1000, "w": 200, "z": "back"}]})"_json;

TEST_F(CanvasEditing, ADragSnapsToTheMiddleAndIsOneUndoStep)
{
    open("Plan your week", R"({"phoneOffsetX": -60})"_json);
    const QPointF start = centerOf(CanvasSelection::phone());
    const double middle = ui::item("canvas")->width() / 2;
    // The guide is recognised by its colour in one pixel near the top of the middle column, away
    // from the phone.
    const auto showsGuide = [&] { return canvasPicture().pixelColor(int(middle), 10) == QColor(255, 45, 85); };

    // The last argument runs while the button is still down, since the guide goes with the
    // release. The drag ends 4 pixels beside the middle, near enough to snap to it.
    ui::drag("canvas", start, {middle + 4, start.y() - 46}, {}, [&] { EXPECT_TRUE(showsGuide()); });
    EXPECT_FALSE(showsGuide());
    EXPECT_NEAR(editor().resolved().phoneOffsetX, 0, 2);
    EXPECT_NEAR(editor().resolved().phoneOffsetY, -46 / scale(), 2);
    EXPECT_TRUE(eventually([&] { return std::abs(editor().rects().phone->cx - middle) <= 1; }));
    EXPECT_EQ(editor().inspectorMode(), InspectorMode::design);
    // The whole drag is drawn without loading the preview again.
    EXPECT_EQ(wire().requests("GET /preview").size(), 1);
    ui::savePicture("canvas-phone");

    // One undo takes back both offsets, and none is left after it: the moves of a drag count as a
    // single step.
    ui::press("Ctrl+Z");
    EXPECT_EQ(editor().resolved().phoneOffsetX, -60);
    EXPECT_EQ(editor().resolved().phoneOffsetY, 0);
    EXPECT_FALSE(ui::isEnabled("Undo (Ctrl+Z)"));
}

TEST_F(CanvasEditing, ADoubleClickPutsThePhoneBackAndResetItsTiltToo)
{
    open("", R"({"phoneOffsetX": 40, "phoneScale": 0.8, "phoneRotateZ": 10, "phoneRotateY": 20})"_json);
    ui::doubleClick("canvas", centerOf(CanvasSelection::phone()));
    // A double click resets the offset, the size and the flat rotation but keeps the tilt of 20.
    // Reset then clears the tilt as well, and each of the two is one undo step.
    EXPECT_EQ(editor().resolved(), ResolvedStyle{.phoneRotateY = 20});
    ui::click({"Reset", ui::item("contextBar")});
    EXPECT_EQ(editor().resolved(), ResolvedStyle());
    EXPECT_EQ(editor().undoStack().size(), 2);
}

TEST_F(CanvasEditing, HandlesAndKeysActOnTheSelectedLayer)
{
    open("Plan your week", withTextLayers);
    const auto alpha = CanvasSelection::layer("a");
    const CanvasBox box = boxOf(alpha);
    ui::clickAt("canvas", {box.cx, box.cy});
    // The handle for turning sits 24 pixels above the box. Taking it from straight above the
    // centre to straight right of it is a quarter turn, 90 degrees.
    ui::drag("canvas", {box.cx, box.cy - box.h / 2 - 24}, {box.cx + 60, box.cy});
    EXPECT_EQ(editor().layer("a")->rotate, 90);

    ui::press("Shift+Down");
    ui::press("Left");
    // A repeat from a held key, marked by the last argument. It moves nothing: x goes from 200 to
    // 199 by the one real press, and y from 700 to 710 by Shift+Down.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Left, {}, {}, true);
    QCoreApplication::sendEvent(&window(), &held);
    EXPECT_EQ(QPointF(editor().layer("a")->x, editor().layer("a")->y), QPointF(199, 710));

    // The copy becomes the selection, so Del removes it and leaves Alpha to be clicked again.
    ui::press("Ctrl+D");
    EXPECT_EQ(editor().layers().size(), 3);
    ui::press("Del");
    EXPECT_EQ(editor().layers().size(), 2);

    ui::clickAt("canvas", centerOf(alpha));
    ui::click({"Arrange", ui::item("contextBar")});
    ui::click("Send to Back");
    // The stack is ordered from back to front, so its first item is the rearmost.
    EXPECT_EQ(editor().stack().first(), StackItem::layer("a"));
    ui::press("Esc");
    EXPECT_FALSE(editor().selection());
}

TEST_F(CanvasEditing, TheLayersListSelectsRestacksAndRenames)
{
    open("Plan *your*\nweek", withTextLayers);
    // The row shows the title without its emphasis marks and with its line break as a blank.
    ui::click("layerRow:Plan your week");
    EXPECT_EQ(editor().selection(), CanvasSelection::title());

    const auto stackIs
        = [&](const QList<StackItem>& expected) { return eventually([&] { return editor().stack() == expected; }); };
    // The list shows the front at its top, the reverse of the stack, so dragging Beta up brings it
    // to the end of the stack. The next drag goes down by 38 and moves it back one place.
    ui::drag("layerRow:Beta", {60, 14}, {60, -62});
    EXPECT_TRUE(stackIs({StackItem::phone(), StackItem::layer("a"), StackItem::layer("b")}));
    ui::drag("layerRow:Beta", {60, 14}, {60, 52});
    EXPECT_TRUE(stackIs({StackItem::phone(), StackItem::layer("b"), StackItem::layer("a")}));
    EXPECT_EQ(editor().undoStack().size(), 2);

    ui::rightClick("layerRow:Alpha");
    ui::click("Rename…");
    ui::fill("Name", "Claim\n");
    ui::click("layerRow:Claim");
    // The click on the renamed row selected its layer, so Backspace deletes that layer.
    ui::press("Backspace");
    EXPECT_TRUE(stackIs({StackItem::phone(), StackItem::layer("b")}));
}

TEST_F(CanvasEditing, AChosenImageBecomesALayerAndAFailureIsShown)
{
    open("Plan your week");
    const QString file = writeFile("Logo v1.2.PNG", testPicture());
    // One answer for each of the two dialogs, the one that works and the one whose upload fails.
    dialogs.answers = {file, file};
    ui::click("Add image");
    // Only the last ending is cut from the file's name; the dot in v1.2 stays.
    EXPECT_TRUE(ui::appears("layerRow:Logo v1.2"));
    // Its height is known only once the preview has loaded the picture.
    EXPECT_TRUE(eventually([&] { return editor().rects().layers.value(0).box.h > 100; }));

    wire().fail("POST /api/layer-asset", "The disk is full");
    ui::press("Ctrl+Alt+I");
    ASSERT_TRUE(eventually([&] { return editor().status().isError; }));
    EXPECT_TRUE(ui::appears(editor().status().text));
    // The image that could not be stored leaves no layer behind.
    EXPECT_EQ(editor().layers().size(), 1);
}

TEST_F(CanvasEditing, ALibraryThatCannotBeWrittenShowsItsErrorAndTheEditIsSavedWithTheNext)
{
    open("Plan your week", withTextLayers);
    // Permissions would not stop root.
    SqliteConnection database(options.library.databaseFile(), SqliteConnection::Access::readWrite);
    // The trigger makes the database itself refuse every new row of this table, so the error comes
    // from a real write.
    database.exec("CREATE TRIGGER refuse BEFORE INSERT ON set_styles BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    ui::click("Add text");
    EXPECT_TRUE(ui::appears("Database error: read-only"));

    database.exec("DROP TRIGGER refuse");
    // This edit has nothing to do with the text, yet its save must also bring the text that was
    // refused before.
    ui::click("Behind");
    EXPECT_TRUE(eventually([&] { return get("/api/styles?set=" + set).body.contains("Your text"); }));
}

TEST_F(CanvasEditing, SaysWhileThePageOnShowCutsItsTitleOrBreaksAWord)
{
    open("Trainingsfortschrittsübersicht für jeden einzelnen Tag im ganzen Jahr und darüber hinaus");
    // Measured for the same page, device, theme and language as on show, so that the notice can be
    // compared with these numbers.
    const TextFit::Report report = await(client().textFit(set, "home", app().os(), app().theme(), "en"));
    ASSERT_TRUE(report.title && report.title->truncated);
    // A title may be broken into up to 4 lines. Beyond that, the advice to break it would not help
    // and must be absent.
    ASSERT_GT(report.title->lines, 4);
    ASSERT_TRUE(ui::appears("titleNotice"));
    // In the inspector's words, and without advice that cannot help a title of more lines than a page shows.
    const QString notice
        = QString("The title is cut off with “…”: at size %1 it needs %2 lines, and the page shows 2. "
                  "“\u2068Trainingsfortschrittsübersicht\u2069” is too long for a line of the title, so it breaks "
                  "in the middle. Shorten the title or lower its Size.")
              .arg(std::lround(report.title->fontSize))
              .arg(report.title->lines);
    EXPECT_EQ(ui::text("titleNotice"), notice);

    // Whole in the smallest window, under the canvas.
    window().resize(window().minimumSize());
    ui::settle();
    const QQuickItem* shown = ui::item("titleNotice");
    const QRectF area = shown->mapRectToScene(shown->boundingRect());
    EXPECT_TRUE(QRectF(QPointF(), window().size()).contains(area));
    const QQuickItem* canvas = ui::item("canvas");
    EXPECT_FALSE(canvas->mapRectToScene(canvas->boundingRect()).intersects(area));
    // The parts with this property are the texts. Each must wrap instead of being cut, and fit its
    // height but for a pixel of rounding.
    for (const QQuickItem* part : shown->childItems()) {
        if (part->property("truncated").isValid()) {
            EXPECT_FALSE(part->property("truncated").toBool());
            EXPECT_GT(part->property("lineCount").toInt(), 1);
            EXPECT_LE(part->property("contentHeight").toDouble(), part->height() + 1);
        }
    }
    ui::savePicture("title-notice");

    // A title that a Return would show whole is told so.
    editor().setTitle("Alle deine Gewohnheiten im Blick");
    EXPECT_TRUE(eventually([&] { return ui::text("titleNotice").endsWith("that you break a title into, up to 4."); }))
        << ui::text("titleNotice").toStdString();
    window().resize(1440, 940);
    editor().setTitle("Behalte all deine Gewohnheiten, Trainingseinheiten und Fortschritte an einem einzigen Ort");

    // Arabic has no title of its own; the other page has none at all.
    for (const auto& [page, locale] : {std::pair{"home", "ar"}, {"list", "en"}, {"home", "en"}}) {
        // Counted before the page or language changes, so that the wait below ends with a new
        // measurement and not with the notice of the page before.
        const qsizetype measured = wire().requests("GET /api/text-fit").size();
        app().setActivePage(page);
        app().setActiveLocale(locale);
        ASSERT_TRUE(
            eventually([&] { return wire().requests("GET /api/text-fit").size() > measured && wire().isIdle(); }));
        ui::settle();
        // Only the home page in English has a title that is too long. Wrapping the literals in
        // QString compares their text and not their addresses.
        EXPECT_EQ(ui::isShown("titleNotice"), page == QString("home") && locale == QString("en")) << page << locale;
    }

    editor().setTitle("Plan your week");
    EXPECT_TRUE(ui::disappears("titleNotice"));
}

TEST_F(CanvasEditing, AnEmptyTitleIsStartedWhereItWillStand)
{
    open("");
    ASSERT_FALSE(editor().rects().title);
    // Under the pointer, it shows where it stands, in the two lines that the page keeps for it, and a double click
    // anywhere there starts it.
    EXPECT_FALSE(ui::isShown("Double-click to add a title"));
    ui::hover("canvas");
    ASSERT_TRUE(ui::appears("Double-click to add a title"));
    const CanvasMetrics metrics{DeviceOS::ios, ui::item("canvas")->size()};
    const double lineHeight = editor().resolved().titleSize * editor().resolved().titleLineHeight * scale();
    // The band's centre is given in page units and scaled to canvas pixels like the line height
    // above.
    const QPointF center = metrics.titleBandCenter(editor().resolved()) * scale();
    const QQuickItem* shown = ui::item("emptyTitle");
    EXPECT_NEAR(shown->height(), 2 * lineHeight, 1);
    EXPECT_NEAR(shown->y() + shown->height() / 2, center.y(), 1);
    // The band reaches one line up and down from its centre, so 0.8 of a line above it is still
    // inside, near the top.
    ui::doubleClick("canvas", center - QPointF(0, 0.8 * lineHeight));
    ASSERT_EQ(editor().editingText(), CanvasSelection::title());
    EXPECT_FALSE(ui::isShown("emptyTitle"));
    ui::type("Sleep better");
    EXPECT_EQ(editor().title(), "Sleep better");
}

TEST_F(CanvasEditing, TheBarsAboveKeepClearOfTheTitle)
{
    const auto sceneRect = [](const ui::Target& target) {
        const QQuickItem* item = ui::item(target);
        return item->mapRectToScene(item->boundingRect());
    };

    // The typed title grows both ways, past the box that the preview reported for it.
    open("Plan every meal of your week");
    ui::doubleClick("canvas", centerOf(CanvasSelection::title()));
    // More lines than the page shows: what it hides hangs below the shown ones, and the bar stays above them all.
    for (const char* line : {"with", "less", "effort", "and", "more", "time", "for", "the", "family"}) {
        ui::press("Return");
        ui::type(line);
    }
    ui::settle();
    // The frame is measured after the last line and the settling, when the typed title has its
    // full size.
    const QRectF typed = sceneRect("inlineEditorFrame");
    for (const char* button : {"Highlight", "Done"})
        EXPECT_FALSE(sceneRect(button).intersects(typed)) << button;
    ui::savePicture("typing-bar");
    ui::press("Esc");

    // In the smallest window, the phone runs up close to the title's last line.
    window().resize(window().minimumSize());
    ui::clickAt("canvas", centerOf(CanvasSelection::phone()));
    ASSERT_TRUE(ui::appears("Reset"));
    const CanvasBox title = boxOf(CanvasSelection::title());
    // A canvas box holds its centre, while QRectF wants the top left corner, hence the halves
    // taken off.
    const QRectF drawn
        = ui::item("canvas")->mapRectToScene(QRectF(title.cx - title.w / 2, title.cy - title.h / 2, title.w, title.h));
    EXPECT_FALSE(sceneRect("Reset").intersects(drawn));
    ui::savePicture("phone-bar");
}

TEST_F(CanvasEditing, TheInspectorKeepsTheWidthThatItIsDraggedTo)
{
    settings.setNumber("inspector.width", 1000);
    open("Plan your week");
    // The stored 1000 is too wide and is held to 460.
    EXPECT_EQ(ui::item("inspectorColumn")->width(), 460);
    // The handle is on the left edge, so dragging it 90 to the right narrows the column from 460
    // to 370, which is then stored.
    ui::drag("inspectorResizeHandle", {4, 300}, {94, 300});
    EXPECT_EQ(ui::item("inspectorColumn")->width(), 370);
    EXPECT_EQ(settings.number("inspector.width"), 370);
}

TEST_F(CanvasEditing, TheStoresSetIsLockedAndOffersOneOfTheAppsOwn)
{
    const QJsonValue listing = R"({"name": "Food & Drink", "screenshotUrls": ["drovik://local/shot.png"]})"_json;
    await(app().addListedApp("123", listing.toObject(), {}));
    const QString own = openSet({"home"}, {"en"}, "123");
    app().selectApp("123");
    // The app's own set was opened before, so the store's set has to be made active again, ahead
    // of the launch.
    app().setActiveSet(appStoreSetId);
    app().setWorkspace(Workspace::editor);
    launch();

    EXPECT_TRUE(ui::appears("The App Store set can’t be edited"));
    EXPECT_FALSE(ui::isShown("canvas") || ui::isShown("inspectorColumn"));
    ui::savePicture("canvas-locked");
    // The button names the app's own set, and a click makes that one active and editable.
    ui::click("Open “Launch”");
    EXPECT_EQ(app().activeSet(), own);
    boxOf(CanvasSelection::phone());
}

} // namespace
