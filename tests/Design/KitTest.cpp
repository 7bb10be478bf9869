/*
 * Shows small pieces of QML in a real window and drives them with keys, clicks and pictures. A
 * test calls show() first, since it sets the window that log() reads. Handlers in the QML append
 * words to the log, so one comparison at the end tells what happened, in which order, and what did
 * not happen. The lettering tests also collect Qt's messages about shaping.
 */
#include "Design/Lettering/EmojiRuns.h"
#include "Design/Lettering/LetteredText.h"
#include "Design/Tokens/Typo.h"
#include "Support/Files.h"
#include "support/window/Ui.h"

#include <QApplication>
#include <QClipboard>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest-spi.h>

namespace {

/// A window of 400 × 300 around a piece of QML, which notes what happened in `log`.
class Kit : public testing::Test {
protected:
    void show(const QByteArray& content)
    {
        engine.addImportPath(":/qt/qml");
        // The application's kind of window: a plain one does not give the keyboard back when a popup closes.
        engine.loadData("import QtQuick; import QtQuick.Layouts; import QtQuick.Templates as T; import Drovik.Design\n"
                        "T.ApplicationWindow { id: window; width: 400; height: 300; visible: true; color: 'white'\n"
                        "property string log\n"
                            + content + "}",
                        QUrl("qrc:/Example.qml"));
        // QML that fails to load leaves no root object, so value(0) is null. The throw ends the
        // whole test, where a fatal assertion in this helper would only return from it.
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (!window || !QTest::qWaitForWindowActive(window, 30'000))
            throw std::runtime_error("The window did not open");
    }

    QString log() const { return window->property("log").toString(); }

    QQmlApplicationEngine engine;
    // Belongs to the engine, which destroys its root objects.
    QQuickWindow* window = nullptr;
};

TEST_F(Kit, EverySymbolDrawsSomethingInItsColour)
{
    show("Icon { objectName: 'icon'; size: 40; color: 'red' }");
    for (const QString& line : files::resourceText(":/Design/Painting/resources/symbols.txt").split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The first word of a line is the symbol's name; empty lines and those that start with a
        // hash were skipped above.
        ui::item("icon")->setProperty("name", line.section(u' ', 0, 0));
        // The indexed format gathers the picture's colours in a table, so one look-up tells
        // whether pure red was drawn anywhere on the white ground.
        const QImage drawn = window->grabWindow().copy(0, 0, 48, 48).convertToFormat(QImage::Format_Indexed8);
        EXPECT_TRUE(drawn.colorTable().contains(qRgb(255, 0, 0))) << line.toStdString();
    }
    // Passes only if the statement itself raises a non-fatal test failure with this text, so a
    // misspelt name cannot go unnoticed in a test.
    EXPECT_NONFATAL_FAILURE(ui::item("icon")->setProperty("name", "no.such.symbol"), "Unknown symbol");
}

TEST_F(Kit, ColoursFollowTheDesktopsPalette)
{
    show("Rectangle { anchors.fill: parent; color: Colors.canvas }");
    EXPECT_GT(ui::picture().pixelColor(9, 9).lightness(), 200);

    // The palette belongs to the whole application, so it is put back for the tests that follow.
    const QPalette light = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::black));
    EXPECT_LT(ui::picture().pixelColor(9, 9).lightness(), 50);
    QApplication::setPalette(light);
}

TEST_F(Kit, APictureIsRoundedAndFitsOrFills)
{
    show("RoundedPicture { objectName: 'picture'; width: 100; height: 100; radius: 20 }");
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ui::item("picture")->setProperty("image", wide);
    const auto isBlue = [](int x, int y) { return ui::picture().pixelColor(x, y) == Qt::blue; };
    // Fitted into 100 × 100, the 400 × 200 picture becomes 100 × 50 and lies between y 25 and 75.
    // So y 30 is blue and y 20 is not, while (1, 26) falls outside the rounded corner: it is about
    // 27 from the corner's centre at (20, 45), and the radius is 20.
    EXPECT_TRUE(isBlue(50, 30));
    EXPECT_FALSE(isBlue(50, 20));
    EXPECT_FALSE(isBlue(1, 26));

    ui::item("picture")->setProperty("fillMode", "Fill");
    // Filling scales the picture to 200 × 100 and crops its sides, so blue reaches the top edge,
    // and the rounding now cuts the corner at (1, 1).
    EXPECT_TRUE(isBlue(50, 2));
    EXPECT_FALSE(isBlue(1, 1));
}

TEST_F(Kit, ASpinnerThatCannotBeSeenStandsStill)
{
    show("Item { objectName: 'holder'; Spinner { objectName: 'spinner' } }");
    const QQuickItem* spinner = ui::item("spinner");
    EXPECT_TRUE(spinner->property("running").toBool());
    window->hide();
    EXPECT_FALSE(spinner->property("running").toBool());
    // The window comes back first, so that only the hidden parent can be what stops the spinner in
    // the second check.
    window->show();
    ui::item("holder")->setVisible(false);
    EXPECT_FALSE(spinner->property("running").toBool());
}

TEST_F(Kit, ASheetFitsTheWindowObeysItsKeysAndStartsAfresh)
{
    show(R"(
        PushButton { text: "Open"; onClicked: loader.shown = true }
        SheetLoader {
            id: loader
            onDismissed: { shown = false; window.log += "dismissed " }
            Sheet {
                closesOnEscape: name.text !== "busy"
                defaultButton: save
                footer: PushButton { id: save; text: "Save"; enabled: name.text !== ""; onClicked: window.log += "saved " }
                TextField { id: name; placeholderText: "Name"; focus: true }
                Item { implicitHeight: 900 }
                CheckBox { text: "Last"; onToggled: window.log += "last " }
            }
        })");
    ui::click("Open");
    // The name is still empty and Save disabled, so this must log nothing. With "busy" typed,
    // Enter logs "saved " and Esc is refused by closesOnEscape.
    ui::press("Return");
    ui::type("busy");
    ui::press("Enter");
    ui::press("Esc");
    ui::click("Last");
    // The item of height 900 is far taller than the window's 300, yet the footer's button has to
    // end inside the window.
    EXPECT_LT(ui::item("Save")->mapToScene({0, ui::item("Save")->height()}).y(), window->height());

    ui::fill("Name", "idle");
    ui::press("Esc");
    EXPECT_EQ(log(), "saved last dismissed ");
    ui::click("Open");
    // The loader made a new sheet, so "idle" is gone.
    EXPECT_EQ(ui::text("Name"), "");
}

TEST_F(Kit, ChoicesWorkFromTheKeyboardAndFollowTheirOptions)
{
    show(R"(
        Column {
            GlassSegmented { options: [{ value: 1, label: "One" }, { value: 2, label: "Two" }]; onChosen: value => window.log += value }
            PopUpButton {
                options: ["a", "b"].map(letter => ({ value: letter, label: letter + window.log }))
                onChosen: value => window.log += value
            }
        })");
    for (const char* key : {"Tab", "Tab", "Space", "Tab", "Down", "Down", "Down", "Return"})
        ui::press(key);
    EXPECT_EQ(log(), "2b");
    // The labels contain the log, so the choice has just renamed the options to "a2b" and "b2b".
    // Neither may show until Space opens the list again, and then it must offer the new names.
    EXPECT_FALSE(ui::isShown("b2b"));
    ui::press("Space");
    ui::click("a2b");
    EXPECT_EQ(log(), "2ba");
}

TEST_F(Kit, EscClosesOnlyTheTopmostPopupAndASheetShieldsWhatIsBehindIt)
{
    show(R"(
        PushButton { text: "Behind"; onClicked: window.log += "behind " }
        Shortcut { sequence: "Ctrl+N"; onActivated: window.log += "shortcut " }
        SheetLoader {
            shown: true
            onDismissed: window.log += "dismissed "
            Sheet {
                PopUpButton { objectName: "choice"; options: [{ value: 1, label: "One" }] }
                PushButton { text: "More"; onClicked: more.toggle(); Popover { id: more; Label { text: "Details" } } }
            }
        })");
    ui::click("Behind");
    ui::press("Ctrl+N");
    for (const auto& [button, content] : {std::pair{"choice", "One"}, std::pair{"More", "Details"}}) {
        ui::click(button);
        ASSERT_TRUE(ui::appears(content));
        // The second click has to leave the popup closed, not close it on the press and open it
        // again on the release.
        ui::click(button);
        ASSERT_TRUE(ui::disappears(content));
        ui::click(button);
        ui::press("Esc");
        ASSERT_TRUE(ui::disappears(content));
    }
    // Still empty: neither the click on "Behind" nor the shortcut got past the sheet, and each Esc
    // closed a popup without dismissing the sheet below it.
    EXPECT_EQ(log(), "");
    ui::press("Esc");
    EXPECT_EQ(log(), "dismissed ");
}

TEST_F(Kit, OnlyTheLeftMouseButtonClicks)
{
    show(R"(
        Column {
            PushButton { text: "Delete"; onClicked: window.log += "button " }
            CheckBox { text: "Keep"; onToggled: window.log += "box " }
            SidebarRow { text: "Launch"; onClicked: window.log += "row "; onMenuRequested: window.log += "menu " }
        })");
    for (const char* control : {"Delete", "Keep", "Launch"}) {
        // The right click comes first, so a control that wrongly took it would log its word twice.
        // Only the row answers it, with "menu " before "row ".
        ui::rightClick(control);
        ui::click(control);
    }
    EXPECT_EQ(log(), "button box menu row ");
}

TEST_F(Kit, AFieldsMenuActsOnItsSelection)
{
    show("TextArea { objectName: 'area'; text: 'Food & <b>Drink</b>' }");
    ui::rightClick("area");
    EXPECT_FALSE(ui::isEnabled("Cut"));
    ui::click("Select All");
    ui::rightClick("area");
    ui::click("Cut");
    // The markup in the text has to come back as typed, neither interpreted nor escaped.
    EXPECT_EQ(QApplication::clipboard()->text(), "Food & <b>Drink</b>");
    // Typing without another click shows that the field has the keyboard again after its menu
    // closed.
    ui::type("typed on");
    EXPECT_EQ(ui::text("area"), "typed on");
}

TEST_F(Kit, ATipShowsUnderThePointerAndTakesNoClick)
{
    show("IconButton { x: 100; y: 100; objectName: 'button'; tip: 'Remove'; onClicked: window.log += 'clicked' }");
    ui::hover("button");
    // The button itself is found by its tip, so the bubble makes the second match; once the tip
    // has gone, one match is left.
    ASSERT_TRUE(eventually([] { return ui::findAll("Remove").size() == 2; }));
    ui::savePicture("tip");
    ui::click("button");
    EXPECT_EQ(log(), "clicked");
    EXPECT_TRUE(eventually([] { return ui::findAll("Remove").size() == 1; }));
}

/// The messages that Qt prints about a face that cannot shape a script, while it lives.
class ShapingWarnings {
public:
    // Qt has one message handler for the whole process, so the previous one is kept and put back
    // at the end.
    ShapingWarnings() { m_previous = qInstallMessageHandler(&ShapingWarnings::note); }
    ~ShapingWarnings() { qInstallMessageHandler(m_previous); }
    ShapingWarnings(const ShapingWarnings&) = delete;
    ShapingWarnings& operator=(const ShapingWarnings&) = delete;

    // Static because Qt calls a plain function that is given no object. It outlives the guard, so
    // each test clears it before making one.
    static inline QStringList seen;

private:
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Only the shaping messages are held back; the rest go on to the previous handler.
        if (message.contains(u"OpenType support missing"))
            seen.append(message.trimmed());
        else
            m_previous(type, context, message);
    }

    static inline QtMessageHandler m_previous = nullptr;
};

TEST_F(Kit, ALanguagesOwnNameIsDrawnInAFaceOfItsScriptWithoutAWordFromQt)
{
    ShapingWarnings::seen.clear();
    // Has to exist before show(), as text may be shaped while the window opens.
    const ShapingWarnings warnings;
    // Languages that a store lists, in the scripts that Qt shapes, beside Latin, Cyrillic and Arabic ones.
    show(R"(Column {
        PopoverRow { text: "हिन्दी"; detail: "Hindi" }
        PopoverRow { text: "मराठी" }
        PopoverRow { text: "தமிழ்" }
        PopoverRow { text: "বাংলা" }
        PopoverRow { text: "Deutsch" }
        PopoverRow { text: "Русский" }
        PopoverRow { text: "العربية" }
        PopoverRow { objectName: "language:hi"; text: "हिन्दी"; tip: "Add हिन्दी to this set" }
    })");
    // Grabbing renders the window, so the text has been shaped by the time the messages are
    // compared.
    EXPECT_FALSE(window->grabWindow().isNull());
    EXPECT_EQ(ShapingWarnings::seen, QStringList());

    // A row's tip names the language too, in the bubble's own size.
    ui::hover("language:hi");
    ASSERT_TRUE(eventually([] { return ui::findAll("Add हिन्दी to this set").size() == 2; }));
    EXPECT_FALSE(window->grabWindow().isNull());
    EXPECT_EQ(ShapingWarnings::seen, QStringList());

    // Latin text keeps the interface's own face.
    EXPECT_EQ(Typo::forText(Typo::body(), "Deutsch").families(), Typo::body().families());
    // For Hindi another family goes in front, and "Inter" comes second.
    EXPECT_EQ(Typo::forText(Typo::body(), "हिन्दी").families().value(1), "Inter");
}

TEST(Lettering, ARowCutShortWithAnEllipsisNeverPartsAKeycapInAnyScript)
{
    ShapingWarnings::seen.clear();
    const ShapingWarnings warnings;
    // In Devanagari and Thai, Qt ends a character between a keycap's digit and its key.
    for (const QString& word : QStringList{"\u0928\u092E", "\u0E2A\u0E27", "Go"}) {
        const QString text = word + " 1\uFE0F\u20E3#\uFE0F\u20E3*\uFE0F\u20E3 " + word;
        QString seen;
        // Widens in half steps until the whole text fits, so that the cut passes through every
        // place where the row can end.
        for (double width = 4; width < 400; width += 0.5) {
            // In the face of a sidebar row, as it is given.
            const QString shown = LetteredText::fitted(text, Typo::body(), width);
            if (shown == text)
                break;
            // Without its ellipsis, which is one character, a shortened row must be a plain
            // beginning of the text.
            const QString kept = shown.chopped(1);
            ASSERT_TRUE(text.startsWith(kept)) << shown.toStdString();
            EXPECT_FALSE(emojiRuns::parts(text, kept.size())) << shown.toStdString() << " at " << width;
            // Neighbouring widths often give the same cut, so each is listed once.
            if (!seen.contains(shown))
                seen += shown + " | ";
        }
        // Each keycap can be kept on its own, so the cuts between them are all reached.
        EXPECT_TRUE(seen.contains("1\uFE0F\u20E3\u2026")) << seen.toStdString();
        EXPECT_TRUE(seen.contains("#\uFE0F\u20E3\u2026")) << seen.toStdString();
    }
    // And drawn in a face of its script.
    EXPECT_EQ(ShapingWarnings::seen, QStringList());
}

} // namespace
