#include "support/window/CanvasTest.h"

namespace {

class CanvasTyping : public CanvasTest {
protected:
    void typeInto(const CanvasSelection& object)
    {
        ui::doubleClick("canvas", centerOf(object));
        ASSERT_TRUE(ui::appears("inlineEditorFrame"));
    }

    QString storedTitle(const QString& page, const QString& locale)
    {
        await(editor().flushSaves());
        return await(client().texts(set)).value(page).value(locale).title.value_or("");
    }

    /// The box around everything on the canvas that is drawn in pure green.
    QRect greenInk()
    {
        const QImage picture = canvasPicture();
        QRect ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qGreen(pixel) > 160 && qRed(pixel) < 60 && qBlue(pixel) < 130)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    /// Compares the text as the preview draws it with the text as it is typed.
    void expectTypedOverDrawn(const CanvasSelection& object)
    {
        boxOf(object);
        ASSERT_TRUE(eventually([&] { return !greenInk().isEmpty(); }));
        const QRect drawn = greenInk();
        typeInto(object);
        // No selection, and the caret where it covers no edge of the text.
        ui::press("Ctrl+Home");
        ui::press("Right");
        // The preview must have hidden its own text, or that would be measured again.
        QQuickItem* const editorRoot = ui::item("inlineEditorFrame")->parentItem()->parentItem();
        editorRoot->setOpacity(0);
        ASSERT_TRUE(eventually([&] { return greenInk().isEmpty(); }));
        editorRoot->setOpacity(1);

        const QRect typed = greenInk();
        EXPECT_NEAR(typed.left(), drawn.left(), 1);
        EXPECT_NEAR(typed.top(), drawn.top(), 1);
        EXPECT_NEAR(typed.right(), drawn.right(), 1);
        EXPECT_NEAR(typed.bottom(), drawn.bottom(), 1);
    }
};

TEST_F(CanvasTyping, ATitleIsTypedWithAHighlightAndSaved)
{
    open("Old *title*");
    typeInto(CanvasSelection::title());
    ui::press("Backspace");
    // The preview has no box for an empty title, and the editor stays all the same.
    ASSERT_TRUE(eventually([&] { return !editor().rects().title; }));
    ui::type("Cook\nmuch faster");
    ui::press("Ctrl+Shift+Left");
    ui::click({"Highlight", ui::item("canvas")});
    EXPECT_EQ(editor().title(), "Cook\nmuch *faster*");
    ui::savePicture("canvas-typing");

    ui::press("Ctrl+Return");
    EXPECT_TRUE(ui::disappears("inlineEditorFrame"));
    EXPECT_EQ(storedTitle("home", "en"), "Cook\nmuch *faster*");
    EXPECT_TRUE(ui::item("canvas")->hasActiveFocus());
}

TEST_F(CanvasTyping, AsterisksTypedOverAHighlightedTitleAreStoredAsThePageWillShowThem)
{
    open("*すべてのランを*記録");
    typeInto(CanvasSelection::title());
    ui::press("Ctrl+End");
    ui::type("**");
    EXPECT_EQ(editor().title(), "*すべてのランを*記録");
    ui::press("Left");
    ui::type("今日");
    EXPECT_EQ(editor().title(), "*すべてのランを*記録*今日*");
}

TEST_F(CanvasTyping, LeavingThePageLanguageOrSetEndsTypingAndKeepsTheText)
{
    const QString otherSet = makeSet();
    open("Old");
    const std::function<void()> ways[]{
        [&] { ui::click("page:list"); },
        [&] { app().setActiveLocale("ar"); },
        [&] { app().setActiveSet(otherSet); },
    };
    int round = 0;
    for (const auto& leave : ways) {
        const QString typed = "Take " + QString::number(++round);
        typeInto(CanvasSelection::title());
        ui::type(typed);
        leave();
        ui::type("x");
        EXPECT_FALSE(editor().editingText());
        await(editor().loaded());
        EXPECT_EQ(editor().title(), "") << round;
        EXPECT_EQ(storedTitle("home", "en"), typed);

        app().setActiveSet(set);
        await(app().loadPages());
        app().setActivePage("home");
        app().setActiveLocale("en");
        await(editor().loaded());
    }
}

TEST_F(CanvasTyping, RestylingIsNoEditAndALayersTypingIsOneUndoStep)
{
    open("", R"({"layers": [{"id": "a", "kind": "text", "text": "a**b", "x": 300, "y": 200, "w": 300}]})"_json);
    typeInto(CanvasSelection::layer("a"));
    editor().updateLayer("a", [](KesmoLayer& layer) {
        layer.lineHeight = 1.5;
        layer.align = "left";
    });
    EXPECT_EQ(editor().layer("a")->text, "a**b");

    ui::press("End");
    ui::type("cd");
    ui::chooseMenu({"Edit", "Undo"});
    EXPECT_TRUE(eventually([&] { return editor().layer("a")->text == "ab"; }));
    ui::type("!");
    ui::clickAt("canvas", {10, 600});
    EXPECT_FALSE(editor().editingText());
    EXPECT_EQ(editor().layer("a")->text, "ab!");

    ui::press("Ctrl+Z");
    EXPECT_EQ(editor().layer("a")->text, "a**b");
}

TEST_F(CanvasTyping, AnEmptyTitleIsReachedFromTheListAndAnotherFieldEndsTheTyping)
{
    open("");
    ui::click("layerRow:Title (empty)");
    ui::press("Return");
    ui::type("New");
    addToWindow("TextField { objectName: 'probe' }");
    ui::fill("probe", "elsewhere");
    EXPECT_TRUE(ui::disappears("inlineEditorFrame"));
    EXPECT_EQ(editor().title(), "New");
    EXPECT_EQ(ui::text("probe"), "elsewhere");
}

TEST_F(CanvasTyping, ABalancedTitleIsTypedExactlyWhereItIsDrawn)
{
    open(
        "Track every habit",
        R"({"titleColor": "#00ff00", "titleSize": 58.5, "titleOffsetX": 20, "titleOffsetY": 33, "decor": "none"})"_json);
    expectTypedOverDrawn(CanvasSelection::title());
}

TEST_F(CanvasTyping, ATitleWithoutBlanksIsTypedBrokenBetweenTheWordsWhereItIsDrawn)
{
    // Qt finds other places to break Thai than the web engine does.
    open("บันทึกทุกนิสัยไว้ในที่เดียว", R"({"titleColor": "#00ff00", "decor": "none"})"_json);
    expectTypedOverDrawn(CanvasSelection::title());
}

TEST_F(CanvasTyping, ATurnedLayerIsTypedExactlyWhereItIsDrawn)
{
    open("", R"({"layers": [{"id": "a", "kind": "text", "text": "Cook faster today and every day", "color": "#00ff00",
        "x": 300, "y": 800, "w": 380, "rotate": -20, "font": "openrunde", "weight": 500, "align": "left",
        "lineHeight": 1.6, "letterSpacing": 0.05}]})"_json);
    expectTypedOverDrawn(CanvasSelection::layer("a"));
}

} // namespace
