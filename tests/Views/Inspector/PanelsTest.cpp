/*
 * Drives the design inspector's controls by mouse and keyboard, and compares what the backend has
 * stored, what the editor resolves and what the fields show. The tables of edits name a row, a
 * gesture and the expected JSON; expectEdits makes each edit, then undoes and redoes it. The later
 * tests delay or refuse requests through wire(), to check that edits reach the set, page and
 * language they were made for. The editor's clock stands still except in pause(), so a test has to
 * call it where a new undo step is meant to begin.
 */
#include "InspectorTest.h"

#include "Local/Render/Readability.h"
#include "Support/Text.h"
#include "Views/Inspector/Panels/ColorThemes.h"
#include "support/TestPictures.h"

namespace {

/// What the user does in one row of the inspector.
using Gesture = std::function<void(QQuickItem* row)>;

// The text is captured by value, because the gesture runs after typed() has returned. Return is
// what confirms the number.
Gesture typed(const QString& text)
{
    return [text](QQuickItem* row) {
        ui::fill({"number", row}, text);
        ui::press("Return");
    };
}

Gesture clicked(const QString& name)
{
    return [name](QQuickItem* row) { ui::click({name, row}); };
}

Gesture chosen(const QString& label)
{
    return [label](QQuickItem* row) {
        ui::click({"menu", row});
        ui::click(label);
    };
}

// Esc only closes the picker here: the digits typed in Hex stay in force and are stored in
// capitals, "ffeedd" as "#FFEEDD".
Gesture coloured(const QString& digits)
{
    return [digits](QQuickItem* row) {
        ui::click({"colour", row});
        ui::fill("Hex", digits);
        ui::press("Esc");
    };
}

struct Edit {
    QString section;
    QString label;
    Gesture gesture;
    QString key;
    // QJsonValue::Undefined stands for a key that the edit removes, since QJsonObject::insert()
    // then drops the key.
    QJsonValue stored;
};

// The "note" is there to be left alone: whole layers are compared, so an edit that drops or
// changes it fails.
const QJsonValue twoLayers = R"({"home": {"layers": [
    {"id": "words", "kind": "text", "text": "Hi", "x": 300, "y": 400, "w": 300, "note": "kept"},
    {"id": "badge", "kind": "image", "asset": "none.png", "x": 200, "y": 700, "w": 150}]}})"_json;

class Panels : public InspectorTest {
protected:
    /// Makes each edit through its control, and finds it, and nothing else, stored, undone and redone.
    void expectEdits(const QList<Edit>& edits, const std::function<QJsonObject(const QJsonValue&)>& owner)
    {
        // Edits build on each other: each round ends with its edit redone, and the next reads the
        // stored state anew. The owner function picks the object to compare, which is then
        // compared in full.
        for (const Edit& edit : edits) {
            SCOPED_TRACE(edit.key.toStdString());
            const QJsonObject before = owner(storedStyles());
            QJsonObject after = before;
            after.insert(edit.key, edit.stored);

            // Without it, the undo below could take back the previous edit as well.
            pause();
            edit.gesture(ui::item(inSection(edit.section, edit.label)));
            EXPECT_EQ(owner(storedStyles()), after);
            ui::click("Undo (Ctrl+Z)");
            EXPECT_EQ(owner(storedStyles()), before);
            editor().redo();
            EXPECT_EQ(owner(storedStyles()), after);
        }
    }

    void expectStyleEdits(const QList<Edit>& edits)
    {
        expectEdits(edits, [](const QJsonValue& styles) { return styles["home"].toObject(); });
    }

    void expectLayerEdits(int index, const QList<Edit>& edits)
    {
        expectEdits(edits, [index](const QJsonValue& styles) { return styles["home"]["layers"][index].toObject(); });
    }
};

TEST_F(Panels, SetEveryStyleFieldThroughItsControl)
{
    openInspector();
    // Percentages are stored as fractions, and a value out of range is moved to the limit: an
    // opacity of "90" becomes 40%, stored as 0.4, while a scale of "150%" is allowed and stored as
    // 1.5.
    expectStyleEdits({
        {"Fill", "Angle", typed("200"), "gradAngle", 200},
        {"Effects", "Pattern", clicked("Hexagons"), "bgPattern", "hexagons"},
        {"Effects", "Colour", coloured("ffeedd"), "bgPatternColor", "#FFEEDD"},
        {"Effects", "Opacity", typed("90"), "bgPatternOpacity", 0.4},
        {"Effects", "Scale", typed("150%"), "bgPatternScale", 1.5},
        {"Effects", "Decoration", clicked("None"), "decor", "none"},
    });
    ui::savePicture("inspector-page");

    editor().setSelection(CanvasSelection::phone());
    ui::click("Show 3D");
    EXPECT_TRUE(settings.flag("inspector.phone3D"));
    // "87,6" shows that a comma is read as a decimal point and that the number is rounded: 87.6
    // becomes 88%, stored as 0.88. A turn of -99 ends at the limit of -30. A ring of 0 is stored
    // as a value and not taken for a missing one.
    expectStyleEdits({
        {"Layout", "Scale", typed("87,6"), "phoneScale", 0.88},
        {"Layout", "Offset X", typed("-40"), "phoneOffsetX", -40},
        {"Layout", "Offset Y", typed("25"), "phoneOffsetY", 25},
        {"Layout", "Rotation", typed("-8"), "phoneRotateZ", -8},
        {"Layout", "Ring", typed("0"), "strokeOpacity", 0},
        {"3D", "Tilt", typed("12"), "phoneRotateX", 12},
        {"3D", "Turn", typed("-99"), "phoneRotateY", -30},
        {"3D", "Perspective", typed("1200"), "phonePerspective", 1200},
    });

    editor().setSelection(CanvasSelection::title());
    // Line height and spacing are typed in hundredths: "130" is stored as 1.3 and "4" as 0.04. The
    // weight is chosen by name and stored as a number, Semibold as 600.
    expectStyleEdits({
        {"Type", "Font", chosen("Open Runde"), "titleFont", "openrunde"},
        {"Type", "Weight", chosen("Semibold"), "titleWeight", 600},
        {"Type", "Size", typed("72"), "titleSize", 72},
        {"Type", "Colour", coloured("102030"), "titleColor", "#102030"},
        {"Type", "Highlight", coloured("FF0080"), "accentColor", "#FF0080"},
        {"Type", "Alignment", clicked("Align left"), "titleAlign", "left"},
        {"Type", "Line height", typed("130"), "titleLineHeight", 1.3},
        {"Type", "Spacing", typed("4"), "titleLetterSpacing", 0.04},
        {"Layout", "Position", clicked("Bottom"), "textPos", "bottom"},
        {"Layout", "Offset X", typed("15"), "titleOffsetX", 15},
        {"Layout", "Offset Y", typed("-30"), "titleOffsetY", -30},
        {"Layout", "Width", typed("400"), "titleWidth", 400},
        {"Outline", "Width", typed("6"), "titleStroke", 6},
        {"Outline", "Colour", coloured("ffffff"), "titleStrokeColor", "#FFFFFF"},
    });
}

TEST_F(Panels, SetEveryPropertyOfALayerThroughItsControl)
{
    openInspector(twoLayers);
    editor().setSelection(CanvasSelection::layer("words"));
    // The first edit takes the text area itself as its row, as it is filled directly and not
    // through a number field. A size of "5" is raised to the lower limit, 22.
    expectLayerEdits(
        0,
        {
            {"designPanel", "words", [](QQuickItem* area) { ui::fill(area, "So *new*"); }, "text", "So *new*"},
            {"Type", "Font", chosen("Open Runde"), "font", "openrunde"},
            {"Type", "Weight", chosen("Medium"), "weight", 500},
            {"Type", "Size", typed("5"), "size", 22},
            {"Type", "Colour", coloured("00aa55"), "color", "#00AA55"},
            {"Type", "Alignment", clicked("Align right"), "align", "right"},
            {"Type", "Line height", typed("95"), "lineHeight", 0.95},
            {"Type", "Spacing", typed("0"), "letterSpacing", 0},
            {"Layout", "Side", clicked("Behind"), "z", "back"},
        });

    editor().setSelection(CanvasSelection::layer("badge"));
    // The two resets differ. Rotation's takes the key out of the layer, after the edit above it
    // stored -135; Centre X's stores a position, 311, so the key stays.
    expectLayerEdits(1,
                     {
                         {"Layout", "Centre X", typed("120"), "x", 120},
                         {"Layout", "Centre Y", typed("900"), "y", 900},
                         {"Layout", "Width", typed("240"), "w", 240},
                         {"Layout", "Rotation", typed("-135"), "rotate", -135},
                         {"Layout", "Opacity", typed("50"), "opacity", 0.5},
                         {"Layout", "Rotation", clicked("Reset Rotation"), "rotate", QJsonValue::Undefined},
                         {"Layout", "Centre X", clicked("Reset Centre X"), "x", 311},
                         {"Look", "Flip", clicked("switch"), "flip", true},
                         {"Look", "Sticker look", clicked("switch"), "sticker", true},
                     });

    editor().setSelection(CanvasSelection::layer("gone"));
    EXPECT_TRUE(ui::appears("This layer is not on the page. Select something on the canvas to edit it."));
    EXPECT_FALSE(ui::isShown("Centre X"));
}

TEST_F(Panels, ADragIsOneUndoStepAndOnlyConfirmedNumbersCount)
{
    openInspector(R"({"home": {"phoneScale": 2}})"_json);
    editor().setSelection(CanvasSelection::phone());
    QQuickItem* const row = ui::item(inSection("Layout", "Scale"));

    // None of these may change anything: the first is the value already there, the second is no
    // number and the third is empty. The field shows 200% again at the end.
    for (const char* text : {"200%", "many", ""})
        typed(text)(row);
    EXPECT_EQ(ui::text({"number", row}), "200%");
    // Left unconfirmed, a number is stored where it was typed: here for every language.
    ui::fill({"number", row}, "70");
    app().setActiveLocale("de");
    ui::press("Return");
    EXPECT_TRUE(eventually([&] { return editor().resolved().phoneScale == 0.7; }));
    EXPECT_TRUE(editor().undoStack().isEmpty());
    editor().setStyle(StyleField::phoneScale, 2);

    ui::click({"number", row});
    ui::press("Down");
    ui::press("Shift+Down");
    EXPECT_EQ(editor().resolved().phoneScale, 1.3);
    // Sets the drag apart from the key presses. The drag itself passes without a pause, so one
    // undo leads back to 1.3. It ends left of the slider, where the value stops at 60%.
    pause();
    ui::drag({"slider", row}, {60, 10}, {-20, 10});
    EXPECT_EQ(ui::text({"number", row}), "60%");
    ui::press("Ctrl+Z");
    EXPECT_TRUE(eventually([&] { return editor().resolved().phoneScale == 1.3; }));

    pause();
    typed("75")(row);
    EXPECT_EQ(editor().resolved().phoneScale, 0.75);
    ui::press("Ctrl+Z");
    EXPECT_TRUE(eventually([&] { return ui::text({"number", row}) == "130%"; }));
}

TEST_F(Panels, EditsAndResetsKeepToTheLanguageScope)
{
    openInspector(R"({"home": {"titleSize": 80}})"_json);
    editor().setSelection(CanvasSelection::title());
    QQuickItem* const row = ui::item(inSection("Type", "Size"));

    editor().setStyleScope(StyleScope::locale);
    // English has no size of its own yet, so there is nothing to reset in this scope, though the
    // page has 80.
    EXPECT_FALSE(ui::isShown("Reset Size"));
    typed("50")(row);
    EXPECT_EQ(storedStyles(), R"({"home": {"titleSize": 80}, "home@en": {"titleSize": 50}})"_json);

    editor().setStyleScope(StyleScope::all);
    // With the scope set to all languages the field shows the shared 80, although English itself
    // resolves to 50. Resetting the 80 therefore changes nothing on show.
    EXPECT_EQ(ui::text({"number", row}), "80");
    ui::click("Reset Size");
    EXPECT_EQ(editor().resolved().titleSize, 50);
    ui::savePicture("inspector-masked");
    EXPECT_TRUE(ui::isShown("This language has a value of its own."));
    editor().setStyleScope(StyleScope::locale);
    ui::click("Reset Size");
    // Both stored sizes are gone now, which leaves the default of 66.
    EXPECT_EQ(editor().resolved().titleSize, 66);
}

TEST_F(Panels, TheTitleFieldBelongsToTheLanguageOnShow)
{
    openInspector();
    editor().setSelection(CanvasSelection::title());
    ui::fill("words", "Cook *more*");
    // The language changes while the English text may still be unsaved. The save has to go to
    // English all the same.
    app().setActiveLocale("de");
    await(editor().loaded());
    EXPECT_EQ(ui::text("words"), "");

    await(editor().flushSaves());
    const QJsonValue texts = jsonOf(get("/api/texts?set=" + set));
    EXPECT_EQ(texts["home"]["en"]["title"], "Cook *more*");
    EXPECT_EQ(texts["home"]["de"]["title"].toString(), "");
}

TEST_F(Panels, ABuiltInScreenOffersItsTextsInsteadOfAScreenshot)
{
    const AppConfig config = await(client().config());
    await(client().trackApp(*config.pagesAppId, {{"name", "Sample"}}));
    await(client().updateSet(set, {.appId = config.pagesAppId}));
    await(client().savePages(set, {{"home", "home", PageSource::builtin, config.pages.first().id}}));
    await(app().refreshConfig());
    app().selectApp(config.pagesAppId);
    openInspector();
    editor().setSelection(CanvasSelection::phone());
    const QList<ScreenTextEntry> entries = editor().screenTexts().value().entries;
    const auto [key, designed] = entries.last();

    ui::savePicture("inspector-screen-texts");
    // Capitals show that the filter ignores case. The last entry is looked for, so the first has
    // to vanish from the list.
    ui::fill("Filter", designed.toUpper());
    EXPECT_FALSE(ui::isShown("screenText:" + entries.first().key));
    EXPECT_FALSE(ui::isShown("Drag an image, or click"));
    ui::fill("screenText:" + key, "Mine");
    await(editor().flushSaves());
    EXPECT_EQ(jsonOf(get("/api/texts?set=" + set))["home"]["en"]["screen"][key], "Mine");

    ui::click("Bring back the designed texts");
    EXPECT_EQ(ui::text("screenText:" + key), designed);
}

TEST_F(Panels, AThemeIsOneUndoStep)
{
    openInspector();
    ui::click("Peach");
    EXPECT_EQ(storedStyles(), R"({"home": {"gradFrom": "#FFF3E4", "gradVia": "#FFDCC2", "gradTo": "#FFB9A6",
        "titleColor": "#3A1A10", "accentColor": "#B8300F"}})"_json);
    // One undo takes back all five colours, and with nothing stored the resolved style equals the
    // defaults.
    editor().undo();
    EXPECT_EQ(editor().resolved(), ResolvedStyle());
}

TEST(ColorThemes, CanBeReadAnywhereOnThePage)
{
    const QSizeF canvas = compositeSize(DeviceOS::ios);
    for (const ColorTheme& theme : colorThemes()) {
        const QJsonObject style{{"gradFrom", theme.from},
                                {"gradVia", theme.via},
                                {"gradTo", theme.to},
                                {"titleColor", theme.title},
                                {"accentColor", theme.accent}};
        // The title's box is the whole canvas, so its colours are checked against every part of
        // the gradient; the starred word brings in the accent colour.
        const Readability::Page page{style, "A *title*", QRectF({}, canvas), {}, canvas};
        EXPECT_THAT(Readability::contrastIssues(page).issues, testing::IsEmpty()) << theme.name.toStdString();
    }
}

} // namespace

TEST_F(Panels, EditsWaitForTheSetThatTheyBelongTo)
{
    const QString other = makeSet({"intro", "detail"}, {"en", "de"});
    await(client().updateSet(other, {.name = "Summer"}));
    openInspector();
    for (const bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "a library that refuses writes" : "a slow library");
        // The rounds switch from Launch to Summer and back, so each set is once the one being
        // opened.
        const QString to = app().activeSet() == set ? other : set;
        const QString own = to == set ? "home" : "intro";
        if (refuses) {
            wire().fail("POST /api/texts", "The disk is full");
            wire().fail("POST /api/styles", "The disk is full");
        }

        // Until the pages arrive, the active page is still one of the other set's.
        wire().slow(std::chrono::seconds(1), "GET /api/pages");
        ui::click(to == set ? "set:Launch" : "set:Summer");
        editor().setSelection(CanvasSelection::title());
        // The one request still unanswered is the delayed one for the pages, and until it is
        // through the title can't be typed.
        ASSERT_TRUE(eventually([&] { return wire().unanswered() == 1; }));
        EXPECT_FALSE(ui::isEnabled("words"));
        ASSERT_TRUE(eventually([&] { return app().arePagesLoaded() && !editor().isLoading(); }));
        wire().slow({}, "GET /api/pages");
        ASSERT_EQ(app().activePage(), own);

        editor().setSelection(CanvasSelection::title());
        ui::fill("words", "Typed in " + to);
        EXPECT_TRUE(ui::appears(refuses ? "The disk is full" : "Saved"));

        // A new screen reads the set again, and an edit meanwhile stands.
        wire().slow(std::chrono::seconds(1), "GET /api/styles");
        await(editor().setScreen(testPicture()));
        ASSERT_TRUE(editor().isLoading());
        pause();
        // Typed while the styles are being read; the answer, which comes later and knows nothing
        // of the 71, must not replace it.
        typed("71")(ui::item(inSection("Type", "Size")));
        ASSERT_TRUE(eventually([&] { return !editor().isLoading(); }));
        wire().slow({}, "GET /api/styles");
        EXPECT_EQ(editor().resolved().titleSize, 71);
        ui::savePicture(refuses ? "edits-refused" : "edits-slow");

        // The refused edits are still waiting in the editor, so once writes succeed again, the
        // flush stores them without anything being typed anew.
        wire().mend("POST /api/texts");
        wire().mend("POST /api/styles");
        await(editor().flushSaves());
        EXPECT_EQ(jsonOf(get("/api/texts?set=" + to))[own]["en"]["title"], "Typed in " + to);
        EXPECT_EQ(jsonOf(get("/api/styles?set=" + to))[own]["titleSize"], 71);
        // Only the page typed on may be there; a page of the other set would be a misplaced edit.
        EXPECT_EQ(jsonOf(get("/api/texts?set=" + to)).toObject().keys(), QStringList{own});
    }
}

TEST_F(Panels, ANumberBeingTypedStaysWhileOthersWriteTheStyles)
{
    openInspector(R"({"home": {"titleSize": 73}})"_json);
    editor().setSelection(CanvasSelection::title());
    QQuickItem* const row = ui::item(inSection("Type", "Size"));
    struct Ending {
        QString key;
        double kept;
    };
    // Return and Tab enter what was typed; Esc takes it back, to what the other writer left.
    for (const bool refuses : {false, true}) {
        // Esc is expected to give 66, the other writer's number, and not 73, the one the round
        // started from.
        for (const auto& [key, kept] : {Ending{"Return", 74}, Ending{"Tab", 74}, Ending{"Esc", 66}}) {
            SCOPED_TRACE((refuses ? "a library that refuses writes, " : "a slow library, ") + key.toStdString());
            wire().slow(std::chrono::milliseconds(300), "POST /api/styles");
            if (refuses)
                wire().fail("POST /api/styles", "The disk is full");
            pause();
            // The "7" is left without Return, so the other write comes in between the two digits.
            ui::fill({"number", row}, "7");

            // As the fit writes after a generation: another page, another language, and this very field.
            auto written = attempt(editor().changeStyles(set, [](StylesDocument& styles) {
                styles["list"].titleSize = 50;
                styles[localeStyleKey("home", "de")].titleSize = 44;
                styles["home"].titleSize = 66;
                return true;
            }));
            ASSERT_TRUE(eventually([&] { return editor().resolved().titleSize == 66; }));
            ui::type("4");
            EXPECT_EQ(ui::text({"number", row}), "74");
            ui::press(key);
            EXPECT_EQ(editor().resolved().titleSize, kept);
            EXPECT_EQ(ui::text({"number", row}), text::fromNumber(kept));

            // The write has to end before the library is mended, or a refusing round might never
            // meet the refusal.
            await(std::move(written));
            wire().mend("POST /api/styles");
            wire().slow({}, "POST /api/styles");
            EXPECT_EQ(storedStyles()["home"]["titleSize"], kept);
            // Gives the next round the same start; otherwise 66 or 74 would already be there.
            editor().setStyle(StyleField::titleSize, 73);
        }
    }
}

TEST_F(Panels, ANumberLeftUnconfirmedIsStoredWhereItWasTypedWhateverIsClickedNext)
{
    const QString other = makeSet({"intro"}, {"en"});
    await(client().updateSet(other, {.name = "Summer"}));
    openInspector(R"({"home": {"titleSize": 66, "layers": [{"id": "a", "kind": "text", "text": "Hi", "x": 300,
                      "y": 400, "w": 300}]}})"_json);
    // Returns from whichever place a round ended in. The set comes first, since the page home
    // belongs to it.
    const std::function<void()> backHome = [&] {
        if (app().activeSet() != set)
            ui::click("set:Launch");
        ASSERT_TRUE(eventually([&] { return app().arePagesLoaded() && !editor().isLoading(); }));
        ui::click("page:home");
        app().setActiveLocale("en");
        ASSERT_TRUE(eventually([&] { return !editor().isLoading(); }));
    };
    struct Round {
        const char* name;
        std::function<void()> leave;
        StyleScope scope = StyleScope::all;
        CanvasSelection object = CanvasSelection::title();
    };
    const Round rounds[]{
        {"another page", [] { ui::click("page:list"); }},
        {"another set", [] { ui::click("set:Summer"); }},
        {"another language", [&] { app().setActiveLocale("de"); }, StyleScope::locale},
        {"a layer on another page", [] { ui::click("page:list"); }, StyleScope::all, CanvasSelection::layer("a")},
    };
    // Counts up through the eight rounds, 71 to 78, so no number can be mistaken for one left by
    // an earlier round.
    int typed = 70;
    for (const bool slowed : {false, true}) {
        for (const auto& [name, leave, scope, object] : rounds) {
            SCOPED_TRACE(std::string(name) + (slowed ? ", a slow library" : ", a fast library"));
            if (slowed) {
                wire().slow(std::chrono::milliseconds(300), "POST /api/styles");
                wire().slow(std::chrono::milliseconds(300), "GET /api/pages");
            }
            // Both are set anew each time, as the last round may have left the language scope or a
            // layer behind.
            editor().setStyleScope(scope);
            editor().setSelection(object);
            const bool isLayer = object.layerId().has_value();
            QQuickItem* const row = ui::item(inSection("Type", "Size"));
            const QString number = QString::number(++typed);
            ui::fill({"number", row}, number);
            ASSERT_EQ(ui::text({"number", row}), number);
            // Nothing has confirmed the number; leaving has to store it.
            leave();
            ASSERT_TRUE(eventually([&] { return app().arePagesLoaded() && !editor().isLoading(); }));
            wire().slow({});

            // It takes its turn with the other writers of the set, which may still be loading it.
            QJsonValue stored;
            EXPECT_TRUE(eventually([&] {
                stored = storedStyles();
                // A language edit is expected under home@en, where it was typed, even though
                // German is active by now.
                const QJsonValue home = stored[scope == StyleScope::locale ? "home@en" : "home"];
                return (isLayer ? home["layers"][0]["size"] : home["titleSize"]) == typed;
            })) << QJsonDocument(stored.toObject()).toJson().toStdString();
            EXPECT_EQ(stored["list"], QJsonValue::Undefined);
            EXPECT_EQ(stored["home@de"], QJsonValue::Undefined);
            EXPECT_EQ(jsonOf(get("/api/styles?set=" + other)), QJsonObject());

            backHome();
            editor().setSelection(object);
            // The row is looked up again in each attempt, since the panel may have been rebuilt.
            EXPECT_TRUE(
                eventually([&] { return ui::text({"number", ui::item(inSection("Type", "Size"))}) == number; }));
        }
    }
}
