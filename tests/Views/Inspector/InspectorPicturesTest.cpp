/*
 * Drives the phone and sticker panels in the real window and checks the bytes that the backend
 * then returns. Pictures arrive as dropped files, as dialog answers set before the click, or from
 * shell scripts that take the place of the device tools. Uploads and captures run while the test
 * goes on, so a test either holds them back to look at the state in between, or waits with
 * eventually() for their outcome.
 */
#include "InspectorTest.h"

#include "Support/Files.h"
#include "support/TestPictures.h"

#include <QMimeData>
#include <QQuickWindow>

using testing::ElementsAre;

namespace {

class InspectorPictures : public InspectorTest {
protected:
    void openPhonePanel()
    {
        openInspector();
        editor().setSelection(CanvasSelection::phone());
    }

    QByteArray screen(const QString& locale = "en")
    {
        return get("/api/screen?page=home&os=ios&appearance=dark&set=" + set + "&locale=" + locale).body;
    }

    /// Lists the devices in the file "devices". A screenshot waits for the file "screen", and is its content.
    void installAdb()
    {
        // The script changes to its own folder, so both files are found wherever the app starts
        // it. A capture loops until "screen" exists, or until adb itself is gone, so a process
        // left over ends when the test's folder is removed. Night mode is reported as off, which
        // files a capture under light.
        const QString adb = writeFile("tools/adb", R"sh(#!/bin/sh
            cd "$(dirname "$0")"
            case "$*" in
            "devices -l") echo 'List of devices attached'; cat devices;;
            *screencap*) while [ -e adb ] && [ ! -e screen ]; do sleep 0.05; done; cat screen;;
            *uimode*) echo 'Night mode: no';;
            esac)sh");
        QFile::setPermissions(adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const QByteArray red = testPicture(Qt::red);
    const QByteArray blue = testPicture(Qt::blue, {39, 85}, "JPEG");
};

TEST_F(InspectorPictures, TheWellTakesTheFirstFileAndKeepsItsPictureWhenGivenNone)
{
    openPhonePanel();
    // Held before the drop, or the upload could finish before the busy cover is looked for.
    const auto upload = wire().hold("POST /api/screen");
    ui::dropFiles("well", {writeFile("red.png", red), writeFile("blue.jpg", blue)});
    EXPECT_TRUE(ui::appears("busyCover"));
    upload.release();
    ASSERT_TRUE(ui::appears("Replace"));

    // The name ends in .png but the content is no picture, so the red one has to stay stored.
    ui::dropFiles("well", {writeFile("notes.png", "No picture")});
    ASSERT_TRUE(eventually([&] { return editor().status().isError; }));
    EXPECT_EQ(screen(), red);

    dialogs.answers = {folder.filePath("blue.jpg")};
    ui::click("Replace");
    // Read in German, because the replacement made in the English view has to serve the other
    // language too.
    EXPECT_TRUE(eventually([&] { return screen("de") == blue; }));
    ui::click("Remove");
    EXPECT_TRUE(ui::appears("Choose…"));
}

TEST_F(InspectorPictures, TheWellTakesAPictureDraggedOutOfABrowser)
{
    openPhonePanel();
    ui::settle();
    QMimeData data;
    // Names under .invalid never resolve, so the picture can come only from the image data carried
    // along.
    data.setUrls({QUrl("https://example.invalid/blue.jpg")});
    data.setData("image/jpeg", blue);
    const QPoint point = ui::item("well")->mapToScene({50, 50}).toPoint();

    // Qt Quick hands a drop to the items that accepted the enter event, so the enter has to be
    // sent first.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window(), &enter);
    EXPECT_TRUE(ui::isShown("Drop to upload"));
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window(), &drop);
    EXPECT_TRUE(eventually([&] { return screen() == blue; }));
}

TEST_F(InspectorPictures, TheWellActsOnALanguagesOwnScreenWhenThatIsOnShow)
{
    // An empty locale stores the screen for every language, and "en" then covers it in English.
    // Remove takes away only the English one, so red shows through again.
    await(client().uploadScreen(set, "home", DeviceOS::ios, {}, ThemeName::dark, red, "image/png"));
    await(client().uploadScreen(set, "home", DeviceOS::ios, "en", ThemeName::dark, blue, "image/jpeg"));
    openPhonePanel();
    ASSERT_TRUE(ui::appears("The dark iOS screen, in this language only."));
    ui::click("Remove");
    EXPECT_TRUE(eventually([&] { return screen() == red; }));

    app().setTheme(ThemeName::light);
    ASSERT_TRUE(ui::appears("This is the dark screenshot, until light has its own."));
    // Light only borrows the dark screenshot here, so there is nothing of its own to remove.
    EXPECT_FALSE(ui::isShown("Remove"));
}

TEST_F(InspectorPictures, ACaptureGoesToThePageForWhichItWasStarted)
{
    installAdb();
    writeFile("tools/devices", "e-1 device model:Pixel_9\n");
    openPhonePanel();
    // The capture now hangs in the script, since "screen" is not there yet. An edit meanwhile must
    // not make the button usable again.
    ui::click("Capture from Pixel 9");
    editor().setStyle(StyleField::phoneScale, 0.9);
    EXPECT_FALSE(ui::isEnabled("Capture from Pixel 9"));
    ui::savePicture("inspector-phone");

    // Selection, page and language all change before the file lets the capture finish. It still
    // has to be filed under home and en.
    editor().setSelection(std::nullopt);
    app().setActivePage("list");
    app().setActiveLocale("de");
    files::write(toolFolder + "/screen", red);
    // The device reports light, so the app switches from dark to light once the capture is in.
    ASSERT_TRUE(eventually([&] { return app().theme() == ThemeName::light; }));
    EXPECT_THAT(await(client().screenSlots(set)), ElementsAre(ScreenSlot{"home", "ios", "en", "light"}));
    EXPECT_FALSE(editor().pictures().hasScreen);
}

TEST_F(InspectorPictures, TheHintForIosSaysWhetherThisComputerCanRunTheSimulator)
{
    openPhonePanel();
    ASSERT_TRUE(ui::appears("Capturing from the iOS Simulator needs a Mac."));
    app().setOs(DeviceOS::android);
    ASSERT_TRUE(ui::appears("Start your app in an Android emulator (with adb installed) to capture its real screen."));

    const QString xcrun = writeFile("tools/xcrun", "#!/bin/sh\necho '{\"devices\": {}}'\n");
    QFile::setPermissions(xcrun, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    app().setOs(DeviceOS::ios);
    ui::click("Look for simulators again");
    EXPECT_TRUE(ui::appears("Open your app in the iOS Simulator to capture its real screen."));
}

TEST_F(InspectorPictures, DevicesAreFoundOnRequestAndAFailedCaptureIsShown)
{
    installAdb();
    openPhonePanel();
    ASSERT_TRUE(ui::appears("Capturing from the iOS Simulator needs a Mac."));

    writeFile("tools/devices", "e-1 device model:One\ne-2 device model:Two\n");
    // An empty "screen" ends the script's wait at once, so the capture returns no bytes. The theme
    // then stays dark, although the device reports light.
    writeFile("tools/screen", "");
    ui::click("Look for simulators again");
    ui::click("Capture from Simulator");
    ui::click("Two");
    EXPECT_TRUE(ui::appears("The device didn’t return a screenshot."));
    EXPECT_TRUE(ui::isEnabled("Capture from Simulator"));
    EXPECT_EQ(app().theme(), ThemeName::dark);
}

TEST_F(InspectorPictures, AnEmojiBecomesAStickerWhosePictureCanBeReplaced)
{
    openInspector();
    ui::click("Add sticker");
    ui::savePicture("inspector-stickers");
    for (const char* key : {"Tab", "Tab", "Right", "Return"})
        ui::press(key);
    ASSERT_TRUE(ui::appears("Sticker look"));
    EXPECT_FALSE(ui::isShown("stickerPicker"));
    const KesmoLayer emoji = editor().selectedLayer().value();
    EXPECT_EQ(emoji.name, "⭐");
    ui::savePicture("inspector-image");

    ui::dropFiles("well", {writeFile("red.png", red)});
    ASSERT_TRUE(eventually([&] { return editor().layer(emoji.id) != emoji; }));
    EXPECT_EQ(get("/api/layer-asset?set=" + set + "&asset=" + *editor().layer(emoji.id)->asset).body, red);
    editor().undo();
    EXPECT_EQ(editor().layer(emoji.id), emoji);
}

TEST_F(InspectorPictures, OwnStickersGoOnThePageOrIntoAPackWhoseTabIsRemembered)
{
    openInspector();
    // The answers are used up in order, one for each file dialog. Both pack pictures are called
    // cat, so the second is listed as "cat 2".
    dialogs.answers = {writeFile("a/cat.png", red), writeFile("b/cat.png", red), writeFile("Paw print.jpg", blue)};
    ui::click("Add sticker");
    for (const char* name : {"cat", "cat 2"}) {
        ui::click("Add to Pack…");
        ASSERT_TRUE(ui::appears(name));
    }
    ui::click("Your Own Picture…");
    ASSERT_TRUE(eventually([&] { return editor().layers().size() == 1; }));

    ui::click("Add sticker");
    // Found without choosing a tab, because the picker opens on the one used last.
    ui::click("cat 2");
    ASSERT_TRUE(eventually([&] { return editor().layers().size() == 2; }));
    EXPECT_THAT(editor().layers(), testing::Each(testing::Field(&KesmoLayer::sticker, true)));
    // Layer names come from the file or the pack entry: "Paw print.jpg" loses its ending, and "cat
    // 2" gets a capital.
    EXPECT_EQ(editor().layers().first().name, "Paw print");
    EXPECT_EQ(editor().layers().last().name, "Cat 2");
}

} // namespace
