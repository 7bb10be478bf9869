/*
 * Tests the menu bar and the shortcuts, and what happens to unsaved edits when the user quits. The
 * fixture launches into the editor with a set open, so each test starts at a running window. The
 * quitting tests make the library refuse, delay or hold a save, ask to quit, and watch whether a
 * question appears and whether the window goes. Most then call quit() and launch() again, because
 * a fresh start shows what was really stored.
 */
#include "Local/Storage/SqliteConnection.h"
#include "State/Editor/EditorModel.h"
#include "support/TestPictures.h"
#include "support/window/WindowTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

namespace {

class MenuBar : public WindowTest {
protected:
    // The set and the workspace come before the launch, so that the window opens straight in the
    // editor.
    MenuBar()
    {
        openSet();
        app().setWorkspace(Workspace::editor);
        launch();
    }

    qsizetype layerCount() { return editor().layers().size(); }

    /// Whether the window goes, and the quit question never shows meanwhile.
    bool closesWithoutAsking()
    {
        // Remembered across the polls: a question that appears and goes again before the window
        // closes still counts as asked.
        bool asked = false;
        const bool closes = eventually([&] {
            asked = asked || ui::isShown("Your latest changes aren’t saved");
            return !window().isVisible();
        });
        return closes && !asked;
    }

    // A plain text field that takes the keyboard inside the editor, to tell its own undo and
    // clipboard from the commands for layers.
    void addTextFieldToEditor() { addToWindow("TextField { objectName: 'probe' }", ui::item("editorWorkspace")); }

    // Selecting the title makes the design panel offer its "words" field. The text goes in through
    // that field, which keeps the keyboard afterwards; one test goes on typing there.
    void typeTitle(const QString& title)
    {
        editor().setSelection(CanvasSelection::title());
        ui::click("Design");
        ui::fill("words", title);
    }

    /// Makes the library refuse to store texts and styles, as a full disk would, or take them again.
    void refuseWrites(bool refuses)
    {
        // Builds one trigger for each pair of table and change, four in all, such as
        // refuse_INSERT_set_texts. Both branches use the same names, so false removes exactly what
        // true has made; the calls therefore have to alternate.
        QByteArray statements;
        for (const QByteArray table : {"set_texts", "set_styles"}) {
            for (const QByteArray change : {"INSERT", "UPDATE"}) {
                const QByteArray trigger = "refuse_" + change + '_' + table;
                statements += refuses ? "CREATE TRIGGER " + trigger + " BEFORE " + change + " ON " + table
                        + " BEGIN SELECT RAISE(ABORT, 'disk is full'); END;"
                                      : "DROP TRIGGER " + trigger + ';';
            }
        }
        // Triggers belong to the database and not to a connection, so the application's own writes
        // fail too. This connection lasts for the one statement and holds no lock afterwards.
        SqliteConnection(options.library.databaseFile(), SqliteConnection::Access::readWrite).exec(statements);
    }
};

TEST_F(MenuBar, EachViewShortcutActsOnce)
{
    ui::press("Ctrl+1");
    EXPECT_EQ(ui::text("windowSubtitle"), "Android · Dark");
    // Both shortcuts toggle. One that acted twice would go from Android to iOS and back, and the
    // subtitle would be unchanged.
    ui::press("Ctrl+Shift+D");
    ui::press("Ctrl+Shift+L");
    EXPECT_EQ(ui::text("windowSubtitle"), "iOS · Light");

    // The entry names the system that it would switch to, so it reads "Android" while iOS is
    // shown.
    ui::chooseMenu({"View", "Switch to Android"});
    ui::press("Ctrl+Shift+L");
    EXPECT_EQ(ui::text("windowSubtitle"), "Android · Dark");
    ui::press("Ctrl+2");
    EXPECT_EQ(app().workspace(), Workspace::editor);
    ui::press("Ctrl+N");
    EXPECT_TRUE(app().isCreatingSet());
}

TEST_F(MenuBar, OneClickOpensAMenuAfterAnotherClosedByItself)
{
    // Keeps the search inside the menu bar, as the same words may stand elsewhere in the window.
    const auto title = [](const char* name) { return ui::Target(name, ui::item("menuBar")); };
    const auto lit = [&](const char* name) {
        QQuickItem* found = ui::item(title(name));
        // The text itself has no "lit" property; the loop climbs to the nearest ancestor that has
        // one, so the name has to belong to a title of the bar.
        while (!found->property("lit").isValid())
            found = found->parentItem();
        return found->property("lit").toBool();
    };
    // Esc, or a choice from the keyboard, while the pointer still rests on the title that opened the menu.
    const std::tuple<const char*, const char*, QStringList> closings[]{
        {"File", "New Set…", {"Esc"}},
        {"Edit", "Deselect", {"Down", "Return"}},
    };
    for (const auto& [menu, entry, keys] : closings) {
        ui::click(title(menu));
        ASSERT_TRUE(ui::appears(entry)) << menu;
        for (const QString& key : keys)
            ui::press(key);
        ASSERT_TRUE(ui::disappears(entry)) << menu;

        // One click must do. If the bar still took the closed menu for open, this click would be
        // spent on closing it.
        ui::click(title("Drovik"));
        EXPECT_TRUE(ui::appears("About Drovik")) << menu;
        EXPECT_FALSE(lit(menu)) << menu;
        ui::press("Esc");
        ASSERT_TRUE(ui::disappears("About Drovik")) << menu;
        // Moves the pointer off the title first, since resting on it could light it as well.
        ui::hover("windowSubtitle");
        ui::settle();
        EXPECT_FALSE(lit("Drovik")) << menu;
    }

    // A second click on the open menu's title closes it, and a third opens it again.
    ui::click(title("Edit"));
    ASSERT_TRUE(ui::appears("Deselect"));
    ui::click(title("Edit"));
    EXPECT_TRUE(ui::disappears("Deselect"));
    ui::click(title("Edit"));
    EXPECT_TRUE(ui::appears("Deselect"));
}

TEST_F(MenuBar, AClickBesideAnOpenMenuOnlyClosesIt)
{
    const auto title = [](const char* name) { return ui::Target(name, ui::item("menuBar")); };
    ui::click(title("File"));
    ASSERT_TRUE(ui::appears("New Set…"));
    ui::click("Gallery");
    EXPECT_TRUE(ui::disappears("New Set…"));
    // The click on "Gallery" was used up by closing the menu. The same click at the end of the
    // test, with no menu open, does switch the workspace.
    EXPECT_EQ(app().workspace(), Workspace::editor);

    // A title of the bar takes the click that closes its neighbour's menu, and so does the open menu's own title.
    ui::click(title("File"));
    ASSERT_TRUE(ui::appears("New Set…"));
    ui::click(title("View"));
    EXPECT_TRUE(ui::appears("Switch to iOS"));
    EXPECT_FALSE(ui::isShown("New Set…"));
    ui::click(title("View"));
    EXPECT_TRUE(ui::disappears("Switch to iOS"));

    ui::click("Gallery");
    EXPECT_EQ(app().workspace(), Workspace::gallery);
}

TEST_F(MenuBar, TheKeyboardOpensTheMenusAndWalksAlongThem)
{
    ui::press("F10");
    ASSERT_TRUE(ui::appears("About Drovik"));
    // Left from the first menu goes round to the last one, and Right comes back to the first.
    ui::press("Left");
    EXPECT_TRUE(ui::appears("Bring Forward"));
    EXPECT_FALSE(ui::isShown("About Drovik"));
    ui::press("Right");
    EXPECT_TRUE(ui::appears("About Drovik"));
    ui::press("Right");
    ASSERT_TRUE(ui::appears("New Set…"));
    EXPECT_FALSE(ui::isShown("About Drovik"));
    // The menu that the keys opened has its first item chosen.
    ui::press("Return");
    EXPECT_TRUE(ui::disappears("New Set…"));
    EXPECT_TRUE(app().isCreatingSet());
}

TEST_F(MenuBar, F10ClosesTheMenuThatIsOpen)
{
    ui::click(ui::Target("Edit", ui::item("menuBar")));
    ASSERT_TRUE(ui::appears("Deselect"));
    ui::press("F10");
    EXPECT_TRUE(ui::disappears("Deselect"));
    // "Switch to iOS" is in the menu to the right of "Edit". If F10 had hidden the menu but left
    // the bar active, this key would open it.
    ui::press("Right");
    ui::settle();
    EXPECT_FALSE(ui::isShown("Switch to iOS"));
}

TEST_F(MenuBar, InsertsArrangesAndUndoesLayers)
{
    ui::press("Ctrl+Alt+T");
    ui::press("Ctrl+D");
    ASSERT_EQ(layerCount(), 2);

    // Duplicating selects the copy, so the selection gives the id of the layer that the moves
    // below act on.
    const QString copy = editor().selection()->id;
    const auto place = [&] { return editor().stack().indexOf(StackItem::layer(copy)); };
    // The positions follow from one another. The copy begins on top at 2, goes back one to 1, to
    // the very back at 0, forward one to 1, and to the front at 2.
    const std::pair<const char*, int> moves[]{{"Ctrl+[", 1}, {"Ctrl+Shift+[", 0}, {"Ctrl+]", 1}, {"Ctrl+Shift+]", 2}};
    for (const auto& [keys, expected] : moves) {
        ui::press(keys);
        EXPECT_EQ(place(), expected) << keys;
    }

    ui::chooseMenu({"Edit", "Delete Layer"});
    EXPECT_EQ(layerCount(), 1);
    ui::press("Ctrl+Z");
    EXPECT_EQ(layerCount(), 2);
    ui::press("Ctrl+Shift+Z");
    EXPECT_EQ(layerCount(), 1);
}

TEST_F(MenuBar, ShortcutsChangeNothingBehindASheet)
{
    // Gives the undo something to take away: if a key got past the sheet, the number of layers
    // could change.
    ui::press("Ctrl+Alt+T");
    ui::click("Add Page");
    ui::fill("Gift promo", "Home");
    // The first undo belongs to the field that has the keyboard, so it empties the text and leaves
    // the layer alone.
    ui::press("Ctrl+Z");
    EXPECT_EQ(ui::text("Gift promo"), "");

    for (const char* keys : {"Ctrl+D", "Ctrl+N", "Ctrl+1", "Tab", "Ctrl+Z"})
        ui::press(keys);
    // An absence is checked next, so effects that come late get their time first.
    ui::settle();
    EXPECT_EQ(layerCount(), 1);
    EXPECT_FALSE(app().isCreatingSet());
    EXPECT_EQ(app().workspace(), Workspace::editor);

    ui::press("Ctrl+,");
    EXPECT_TRUE(ui::appears("libraryPath"));
}

TEST_F(MenuBar, LayerCommandsNeedTheEditorAndALayer)
{
    ui::press("Ctrl+Alt+T");
    // In the gallery, neither duplicating nor inserting may reach the page that the editor still
    // holds.
    ui::press("Ctrl+1");
    ui::press("Ctrl+D");
    ui::press("Ctrl+Alt+T");
    EXPECT_EQ(layerCount(), 1);

    ui::press("Ctrl+2");
    // The phone is selected but is no layer, so "Delete Layer" is disabled while "Deselect" still
    // works.
    editor().setSelection(CanvasSelection::phone());
    ui::press("Alt+E");
    EXPECT_FALSE(ui::isEnabled("Delete Layer"));
    ui::savePicture("edit-menu");
    ui::click("Deselect");
    EXPECT_FALSE(editor().selection());
}

TEST_F(MenuBar, AFocusedTextKeepsItsOwnUndoAndGetsTheClipboardCommands)
{
    // The layer would go if an undo missed the field; the count at the end shows that it is still
    // there.
    ui::press("Ctrl+Alt+T");
    addTextFieldToEditor();

    ui::fill("probe", "one");
    ui::press("Ctrl+Z");
    EXPECT_EQ(ui::text("probe"), "");
    ui::chooseMenu({"Edit", "Redo"});
    EXPECT_EQ(ui::text("probe"), "one");

    ui::chooseMenu({"Edit", "Select All"});
    ui::chooseMenu({"Edit", "Cut"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one");
    // Pastes once by key and once by menu, which gives "oneone". One undo takes back the second
    // paste alone and leaves "one".
    ui::press("Ctrl+V");
    ui::chooseMenu({"Edit", "Paste"});
    EXPECT_EQ(ui::text("probe"), "oneone");
    ui::chooseMenu({"Edit", "Undo"});
    EXPECT_EQ(ui::text("probe"), "one");
    EXPECT_EQ(layerCount(), 1);
}

TEST_F(MenuBar, TheHiddenWorkspaceTakesNoKeys)
{
    addTextFieldToEditor();
    ui::fill("probe", "a");
    ui::press("Ctrl+1");
    // The field had the keyboard before its workspace was hidden. A "b" that still reached it
    // would make the text "ab".
    ui::type("b");
    ui::press("Ctrl+2");
    EXPECT_EQ(ui::text("probe"), "a");
}

TEST_F(MenuBar, QuittingSendsTheEditsThatWaitForTheirSave)
{
    editor().setTitle("Last words");
    editor().setStyle(StyleField::gradFrom, "#123456");
    // Follows the edits at once, while their delayed saves are still pending, so quitting itself
    // has to send them.
    ui::press("Ctrl+Q");
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
    quit();

    launch();
    EXPECT_EQ(editor().title(), "Last words");
    EXPECT_EQ(editor().resolved().gradFrom, "#123456");
}

TEST_F(MenuBar, QuittingWithEditsThatTheLibraryRefusesAsksFirst)
{
    const QString question = "Your latest changes aren’t saved";
    refuseWrites(true);
    typeTitle("Unsaved words");
    // All three ways of quitting have to end in the same question, and Cancel must keep both the
    // window and the edit.
    const std::pair<const char*, std::function<void()>> quittings[] = {
        {"Ctrl+Q", [] { ui::press("Ctrl+Q"); }},
        {"the window's close", [&] { window().close(); }},
        {"the menu", [] { ui::chooseMenu({"Drovik", "Quit Drovik"}); }},
    };
    for (const auto& [name, quitting] : quittings) {
        quitting();
        ASSERT_TRUE(ui::appears(question)) << name;
        ui::click("Cancel");
        EXPECT_TRUE(ui::disappears(question)) << name;
        EXPECT_TRUE(window().isVisible()) << name;
    }
    EXPECT_EQ(editor().title(), "Unsaved words");

    // Once the library takes them, quitting stores them and asks nothing.
    refuseWrites(false);
    ui::press("Ctrl+Q");
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
    EXPECT_FALSE(ui::isShown(question));
    quit();
    launch();
    EXPECT_EQ(editor().title(), "Unsaved words");

    refuseWrites(true);
    typeTitle("Given up");
    ui::press("Ctrl+Q");
    ASSERT_TRUE(ui::appears(question));
    ui::click("Quit Without Saving");
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
    quit();
    refuseWrites(false);
    launch();
    // "Given up" was never stored, so the title from the quit before it comes back.
    EXPECT_EQ(editor().title(), "Unsaved words");
}

TEST_F(MenuBar, WhileTheUserIsAskedAboutRefusedEditsTheyAreOfferedAgainAndTheQuestionGoesOnceStored)
{
    refuseWrites(true);
    typeTitle("Stored once there is room");
    // In the gallery nothing else offers the edit to the library again.
    ui::press("Ctrl+1");
    ui::press("Ctrl+Q");
    ASSERT_TRUE(ui::appears("The library didn’t take them. If you quit now, they’re lost."));
    // Room again on the disk: nothing is lost, so nothing is asked.
    refuseWrites(false);
    // Nothing is clicked. The waiting edits are offered again by themselves, and once they are
    // stored the quit goes on.
    EXPECT_TRUE(ui::disappears("Your latest changes aren’t saved"));
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
    quit();
    launch();
    EXPECT_EQ(editor().title(), "Stored once there is room");
}

TEST_F(MenuBar, QuittingWaitsForASlowLibraryToStoreTheEdits)
{
    typeTitle("Slowly stored");
    // Another writer holds the library for a while, so that the save waits for its turn.
    SqliteConnection other(options.library.databaseFile(), SqliteConnection::Access::readWrite);
    // Takes the write lock at once, not at the first write, so the application's save is sure to
    // find the library busy.
    other.exec("BEGIN IMMEDIATE");
    QTimer release;
    release.setSingleShot(true);
    // Runs from the event loop, which keeps turning while closesWithoutAsking() polls; a blocking
    // wait would never let the lock go.
    release.callOnTimeout([&] { other.exec("COMMIT"); });
    release.start(1000);
    ui::press("Ctrl+Q");
    EXPECT_TRUE(closesWithoutAsking());
    // The window has gone, and the other writer has committed before that: quitting waited for the
    // lock and did not give up on the save.
    EXPECT_FALSE(other.isInTransaction());
    quit();
    launch();
    EXPECT_EQ(editor().title(), "Slowly stored");
}

TEST_F(MenuBar, TheSessionsEndQuitsWithoutAskingAndKeepsWhatTheLibraryTakes)
{
    typeTitle("Logged out");
    // One of the two edits is refused and the other is not. The end of the session may not stop to
    // ask about the first, and must still store the title.
    wire().fail("POST /api/styles", "The disk is full");
    editor().setStyle(StyleField::gradFrom, "#123456");
    // As the session manager ends the application.
    QEvent ending(QEvent::Quit);
    // Sent and not posted, so the event has been handled when the call returns and may live on the
    // stack.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &ending);
    EXPECT_TRUE(closesWithoutAsking());
    quit();
    launch();
    EXPECT_EQ(editor().title(), "Logged out");
}

TEST_F(MenuBar, WhatIsTypedWhileQuittingWaitsIsStoredAsWell)
{
    typeTitle("Typed on");
    const auto save = wire().hold("POST /api/texts");
    ui::press("Ctrl+Q");
    // The first save must be on its way with the old words, so that what is typed next needs a
    // second save before the window goes.
    ASSERT_TRUE(eventually([&] { return save.isWaiting(); }));
    // The field still has the keyboard.
    ui::type(" and on");
    save.release();
    EXPECT_TRUE(closesWithoutAsking());
    quit();
    launch();
    EXPECT_EQ(editor().title(), "Typed on and on");
}

TEST_F(MenuBar, TheQuitQuestionGoesOnceTheLibraryHasTakenTheEdits)
{
    const auto save = wire().hold("POST /api/texts");
    typeTitle("Late but stored");
    ui::press("Ctrl+Q");
    // The wording differs from that for a refusal: here the library has not answered, so the edits
    // may be lost but need not be.
    ASSERT_TRUE(ui::appears("The library hasn’t taken them yet. If you quit now, they may be lost."));
    save.release();
    EXPECT_TRUE(ui::disappears("Your latest changes aren’t saved"));
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
    quit();
    launch();
    EXPECT_EQ(editor().title(), "Late but stored");
}

TEST_F(MenuBar, QuittingWaitsForAPictureOnItsWayIntoTheLibrary)
{
    const QString question = "A picture is still on its way into the library. If you quit now, it may be lost.";
    auto upload = wire().hold("POST /api/screen");
    editor().setScreen(testPicture(Qt::blue));
    // The picture has to be under way before the quit, or there would be nothing to wait for.
    ASSERT_TRUE(eventually([&] { return upload.isWaiting(); }));
    ui::press("Ctrl+Q");
    // Patience runs out: the user is asked, and the question goes once the picture is in.
    ASSERT_TRUE(ui::appears(question));
    EXPECT_TRUE(window().isVisible());
    ui::click("Cancel");
    EXPECT_TRUE(ui::disappears(question));
    // Cancel ends that attempt to quit but not the upload, so a second attempt has to ask again.
    // This time the upload's end answers it.
    ui::press("Ctrl+Q");
    ASSERT_TRUE(ui::appears(question));
    upload.release();
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
    quit();
    launch();
    EXPECT_TRUE(editor().pictures().hasScreen);
}

TEST_F(MenuBar, ALibraryThatDoesNotAnswerKeepsNoOneFromQuitting)
{
    const auto save = wire().hold("POST /api/texts");
    typeTitle("Never answered");
    ui::press("Ctrl+Q");
    ASSERT_TRUE(ui::appears("The library hasn’t taken them yet. If you quit now, they may be lost."));
    // Shows that the save is still unanswered when the user decides, so the window closes on the
    // choice alone.
    EXPECT_TRUE(save.isWaiting());
    ui::click("Quit Without Saving");
    EXPECT_TRUE(eventually([&] { return !window().isVisible(); }));
    // Let go after the window has closed, so that the reply cannot have helped the quit along.
    save.release();
}

} // namespace
