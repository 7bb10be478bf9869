/*
 * Follows a page's screen and background through upload, import, removal and export. Tests change
 * a picture through the editor, then check its flags and version counters, the status line or the
 * files on disk. The wire is slowed or made to fail where the timing or a refusal matters.
 */
#include "support/TestPictures.h"
#include "support/state/EditorTest.h"

using EditorPictures = EditorTest;

TEST_F(EditorPictures, RemovingALanguagesScreenLeavesTheSharedOne)
{
    await(editor.setScreen(testPicture(Qt::red, {39, 85}, "TIFF")));
    await(editor.setScreen(testPicture(Qt::blue), true));
    await(editor.removeScreen(true));
    // Two uploads and one removal make version 3, and hasScreen stays true because the shared
    // screen is still there.
    EXPECT_EQ(editor.pictures(), (PagePictures{.hasScreen = true, .screenVersion = 3, .previewVersion = 3}));
    await(editor.removeScreen());
    EXPECT_FALSE(editor.pictures().hasScreen);
    EXPECT_EQ(app().renderVersion(), 4);
}

TEST_F(EditorPictures, AScreenImportedForTheOpenPageIsNoticed)
{
    await(app().importScreens({QUrl::fromLocalFile(writeFile("home.png", testPicture()))}));
    // The import goes through the app and not the editor, so the editor may learn of it a little
    // later.
    EXPECT_TRUE(eventually([&] { return editor.pictures().hasScreen; }));
}

TEST_F(EditorPictures, ABackgroundBelongsToItsPageAndRenewsTheRenders)
{
    await(editor.setBackground(testPicture()));
    EXPECT_EQ(editor.pictures(), (PagePictures{.hasBackground = true, .backgroundVersion = 1}));
    await(editor.removeBackground());
    EXPECT_EQ(editor.pictures(), (PagePictures{.backgroundVersion = 2}));
    EXPECT_EQ(app().renderVersion(), 2);

    // The task is already running when the page changes, and the upload belongs to the page that
    // was open at its start.
    auto upload = editor.setBackground(testPicture());
    showPage("list");
    await(std::move(upload));
    EXPECT_FALSE(editor.pictures().hasBackground);
    showPage("home");
    EXPECT_TRUE(editor.pictures().hasBackground);
}

TEST_F(EditorPictures, AScreenWhosePageIsRemovedOnTheWayIsNotStoredAndSaysSo)
{
    // A large picture takes a while to read and to send.
    wire().slow(std::chrono::milliseconds(300), "POST /api/screen");
    auto upload = editor.setScreen(testPicture());
    // Leaves home out of the page list while its screen is on the way.
    await(client().savePages(set, {{"list", "list", PageSource::upload}}));
    await(app().loadPages());
    await(std::move(upload));

    EXPECT_EQ(editor.status(), (StatusLine{"The page was removed before its screen was stored.", true}));
    for (const std::optional<QString>& appearance : {std::optional<QString>(), {"light"}, {"dark"}})
        EXPECT_THAT(QDir(options.library.screenDir(appearance)).entryList({set + "-home-*"}), testing::IsEmpty());
}

TEST_F(EditorPictures, FailuresAreShownAndLeaveThePicturesInPlace)
{
    await(editor.setScreen("no picture"));
    EXPECT_TRUE(editor.status().isError);
    EXPECT_EQ(editor.pictures(), PagePictures());

    await(editor.setScreen(testPicture()));
    await(editor.setBackground(testPicture()));
    wire().fail("DELETE /api/screen", "Screen stuck");
    wire().fail("DELETE /api/background", "Background stuck");
    await(editor.removeScreen());
    // Waits for a load that may be under way, since the message has to outlast it.
    await(editor.loaded());
    EXPECT_EQ(editor.status(), (StatusLine{"Screen stuck", true}));
    await(editor.removeBackground());
    EXPECT_EQ(editor.status(), (StatusLine{"Background stuck", true}));
    EXPECT_TRUE(editor.pictures().hasScreen && editor.pictures().hasBackground);
}

TEST_F(EditorPictures, ExportsTheWholePageWithItsLatestEdit)
{
    await(editor.setScreen(testPicture()));
    await(editor.loaded());
    editor.setStyle(StyleField::decor, "none");
    // With no decor and three equal stops the background is one flat colour, so a single pixel
    // near the corner proves that the latest edits reached the export.
    for (const StyleField stop : {StyleField::gradFrom, StyleField::gradVia, StyleField::gradTo})
        editor.setStyle(stop, "#00ff00");
    dialogs.answers = {folder.filePath("page.png")};
    await(editor.downloadPNG());

    EXPECT_EQ(dialogs.shown, QStringList{"home-ios-dark-en.png"});
    const QImage page(folder.filePath("page.png"));
    // Twice the canvas of 621 by 1344.
    ASSERT_EQ(page.size(), QSize(1242, 2688));
    EXPECT_EQ(page.pixelColor(4, 4), QColor("#00ff00"));
    EXPECT_EQ(editor.status(), StatusLine{"Saved “page.png”"});

    // The one answer is used up, so this dialog counts as dismissed.
    await(editor.downloadPNG());
    EXPECT_EQ(editor.status(), StatusLine()) << "dismissing the dialog is no failure";
    EXPECT_FALSE(editor.isDownloading());
}

TEST_F(EditorPictures, AMessageGoesWhenTheUserMovesOn)
{
    const StatusLine notAPicture{"That file isn’t an image.", true};
    await(editor.setScreen("no picture"));
    EXPECT_EQ(editor.status(), notAPicture);
    showPage("home", "de");
    EXPECT_EQ(editor.status(), notAPicture) << "the same page in another language";
    showPage("list");
    EXPECT_EQ(editor.status(), StatusLine());

    await(editor.setBackground("no picture"));
    EXPECT_EQ(editor.status(), notAPicture);
    dialogs.answers = {folder.filePath("page.png")};
    // A successful export replaces the error of the background.
    await(editor.downloadPNG());
    ASSERT_TRUE(QFile::exists(folder.filePath("page.png")));
    EXPECT_EQ(editor.status(), StatusLine{"Saved “page.png”"});

    editor.copyBackgroundToAllPages("list");
    EXPECT_EQ(editor.status().text, "Background used on 1 other page");
    // This message goes by itself, without a change of page.
    EXPECT_TRUE(eventually([&] { return editor.status() == StatusLine(); }));
}
