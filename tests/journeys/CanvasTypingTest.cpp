#include "Support/Markup.h"
#include "support/TestPictures.h"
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

    /// Types into the title, given in a language, once the page draws it.
    void typeIntoTitle(const QString& locale, const QString& title)
    {
        app().setActiveLocale(locale);
        await(editor().loaded());
        editor().setTitle(title);
        ASSERT_TRUE(eventuallyDrawn(title)) << title.toStdString();
        typeInto(CanvasSelection::title());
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

    /// The lines of pure green ink on the canvas.
    QList<QRect> greenLines() { return ::greenLines(canvasPicture()); }

    /// Within so many pixels at each edge, as the same text drawn by two engines is.
    static bool isNear(const QRect& a, const QRect& b, int pixels = 1)
    {
        return std::abs(a.left() - b.left()) <= pixels && std::abs(a.top() - b.top()) <= pixels
            && std::abs(a.right() - b.right()) <= pixels && std::abs(a.bottom() - b.bottom()) <= pixels;
    }

    static std::string described(const QList<QRect>& lines)
    {
        QStringList boxes;
        for (const QRect& line : lines)
            boxes.append(QString("%1,%2 %3x%4").arg(line.x()).arg(line.y()).arg(line.width()).arg(line.height()));
        return boxes.join(" / ").toStdString();
    }

    /// The lines of the title as the page draws them, once the preview has them.
    QList<QRect> drawnLines(int count)
    {
        boxOf(CanvasSelection::title());
        QList<QRect> lines;
        EXPECT_TRUE(eventually([&] { return (lines = greenLines()).size() == count; })) << described(lines);
        return lines;
    }

    /// Whether the preview comes to report the title's lines with that text.
    bool eventuallyDrawn(const QString& title)
    {
        return eventually([&] {
            QString drawn;
            for (const CanvasRects::TitleLine& line : editor().rects().titleLines)
                drawn += line.text;
            return drawn.remove(u' ') == markup::shown(title).remove(u' ').remove(u'\n');
        });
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
    // A pair with nothing between is no mark-up, and stays as it was typed.
    ui::type("**");
    EXPECT_EQ(editor().title(), "*すべてのランを*記録**");
    ui::press("Left");
    ui::type("今日");
    EXPECT_EQ(editor().title(), "*すべてのランを*記録*今日*");
}

TEST_F(CanvasTyping, AsterisksOfKeycapsAndEmptyPairsAreTypedAsText)
{
    const QString typed = "Tap *\uFE0F\u20E3 then *go* 1\uFE0F\u20E3 #\uFE0F\u20E3 5**2 a**b";
    open("Old");
    typeInto(CanvasSelection::title());
    ui::type(typed);
    ui::press("Ctrl+Return");
    EXPECT_EQ(storedTitle("home", "en"), typed);
    EXPECT_TRUE(ui::appears("Tap *\uFE0F\u20E3 then go 1\uFE0F\u20E3 #\uFE0F\u20E3 52 ab"));
}

TEST_F(CanvasTyping, KeycapsAreDrawnWholeWhereverTheTitleIsShown)
{
    // How wide the ink in an item is: what differs from the ground at the start of each row.
    const auto inkWidth = [](QQuickItem* item, double inset) {
        const QImage window = ui::picture();
        // Not the bounding box, which is that of a text field's text.
        const QRectF box(QPointF(), item->size());
        const QRect area = item->mapRectToScene(box).adjusted(inset, inset, -inset, -inset).toRect();
        int left = area.right();
        int right = area.left();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb ground = window.pixel(area.left(), y);
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = window.pixel(x, y);
                const int away = std::abs(qRed(pixel) - qRed(ground)) + std::abs(qGreen(pixel) - qGreen(ground))
                    + std::abs(qBlue(pixel) - qBlue(ground));
                if (away > 90) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::max(right - left + 1, 0);
    };
    // The typing layer, the inspector's field and the layer row. A keycap drawn apart is its digit beside an empty
    // key, half as wide again as an emoji.
    const auto widths = [&](const QString& title) {
        typeInto(CanvasSelection::title());
        ui::press("Ctrl+A");
        ui::type(title);
        EXPECT_TRUE(eventuallyDrawn(title));
        ui::press("Ctrl+Home");
        const QList<QQuickItem*> parts = ui::item("layerRow:" + title)->findChildren<QQuickItem*>();
        const auto name = std::ranges::find_if(
            parts, [&](QQuickItem* item) { return item->isVisible() && item->property("text") == title; });
        EXPECT_NE(name, parts.end());
        const QList<int> found{inkWidth(ui::item("inlineEditorFrame"), 6), inkWidth(ui::item("words"), 5),
                               name == parts.end() ? 0 : inkWidth(*name, 0)};
        ui::press("Esc");
        EXPECT_TRUE(ui::disappears("inlineEditorFrame"));
        return found;
    };
    open("Old", R"({"titleColor": "#00ff00", "decor": "none", "phoneOffsetY": 500})"_json);
    const QList<int> emoji = widths("\U0001F389\U0001F389\U0001F389");
    // Between words of a script, which Qt gives the keycaps too, and which the emoji face has no tables for in Hindi.
    // Every emoji is as wide as a keycap, so the same words around three of each are drawn as wide. Hindi comes first,
    // as the face that a script finds first could stay for the others.
    for (const QString& word : QStringList{"\u0928\u092E", "\u0E2A\u0E27", "\u0645\u0631", "Go"}) {
        const QList<int> around = widths(word + " \U0001F389\U0001F389\U0001F389 " + word);
        const QList<int> keycaps = widths(word + " 1\uFE0F\u20E3#\uFE0F\u20E3*\uFE0F\u20E3 " + word);
        ui::savePicture("keycaps");
        for (qsizetype place = 0; place < emoji.size(); ++place) {
            EXPECT_GT(emoji[place], 0) << place;
            // Three keycaps drawn apart are wider by a quarter of an emoji at least.
            EXPECT_NEAR(keycaps[place], around[place], emoji[place] / 3.0 / 8.0) << word.toStdString() << " " << place;
        }
    }
}

TEST_F(CanvasTyping, LeavingThePageLanguageOrSetEndsTypingAndKeepsTheText)
{
    const QString otherSet = makeSet();
    open("Old");
    // Another set opens only once it has been read, and until then the page on show takes the keys.
    const std::pair<std::function<void()>, QString> ways[]{
        {[&] { ui::click("page:list"); }, ""},
        {[&] { app().setActiveLocale("ar"); }, ""},
        {[&] { app().setActiveSet(otherSet); }, "x"},
    };
    int round = 0;
    for (const auto& [leave, typedOn] : ways) {
        const QString typed = "Take " + QString::number(++round);
        typeInto(CanvasSelection::title());
        ui::type(typed);
        leave();
        ui::type("x");
        EXPECT_EQ(editor().editingText().has_value(), !typedOn.isEmpty());
        await(editor().loaded());
        EXPECT_TRUE(eventually([&] { return !editor().editingText(); }));
        EXPECT_EQ(editor().title(), "") << round;
        EXPECT_TRUE(eventually([&] { return storedTitle("home", "en") == typed + typedOn; }));

        app().setActiveSet(set);
        await(app().loadPages());
        app().setActivePage("home");
        app().setActiveLocale("en");
        await(editor().loaded());
    }
}

TEST_F(CanvasTyping, KeysTypedWhileAnotherSetOpensAreStoredWhereTheyWereTyped)
{
    const QString otherSet = makeSet();
    await(client().updateSet(otherSet, {.name = "Summer"}));
    open("Old", R"({"layers": [{"id": "a", "kind": "text", "text": "Layer", "x": 300, "y": 1250, "w": 300}]})"_json);
    struct Round {
        CanvasSelection object;
        bool isSlow;
        bool refuses = false;
    };
    for (const auto& [object, isSlow, refuses] :
         {Round{CanvasSelection::title(), true}, Round{CanvasSelection::layer("a"), true},
          Round{CanvasSelection::title(), true, true}, Round{CanvasSelection::title(), false},
          Round{CanvasSelection::layer("a"), false}}) {
        SCOPED_TRACE(std::string(object.layerId() ? "a layer, " : "the title, ")
                     + (refuses      ? "a library that refuses writes"
                            : isSlow ? "a slow library"
                                     : "a fast library"));
        const QString route = object.layerId() ? "POST /api/styles" : "POST /api/texts";
        if (refuses)
            wire().fail(route, "The disk is full");
        typeInto(object);
        ui::type("Typed before");
        if (isSlow) {
            // The other set's pages take a while.
            const InterceptingCarrier::HeldReply pages = wire().hold("GET /api/pages");
            ui::click("set:Summer");
            ui::type(" and after");
            ASSERT_TRUE(eventually([&] { return pages.isWaiting(); }));
            EXPECT_TRUE(editor().editingText()) << "the last page stays on show until the other set opens";
            pages.release();
        } else {
            ui::click("set:Summer");
            ui::type(" and");
            // The other set opens before the next key, and the typing goes on.
            ASSERT_TRUE(eventually([&] { return app().arePagesLoaded() && !editor().isLoading(); }));
            ui::type(" after");
        }
        // Once the keys pause, the other set is on show.
        ASSERT_TRUE(eventually([&] { return !editor().editingText(); }));
        EXPECT_EQ(app().activeSet(), otherSet);
        if (refuses)
            EXPECT_TRUE(ui::appears("The disk is full"));
        wire().mend(route);

        await(editor().flushSaves());
        const auto typed = [&] {
            if (object.layerId())
                return KesmoLayer::list(await(client().styles(set)).value("home")).value(0).text.value_or("");
            return await(client().texts(set)).value("home").value("en").title.value_or("");
        };
        EXPECT_TRUE(eventually([&] { return typed() == "Typed before and after"; })) << typed().toStdString();
        EXPECT_TRUE(await(client().texts(otherSet)).isEmpty());
        EXPECT_EQ(await(client().styles(otherSet)).value("home").layers, std::nullopt);

        app().setActiveSet(set);
        await(app().loadPages());
        app().setActivePage("home");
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
    EXPECT_TRUE(eventually([&] { return editor().layer("a")->text == "a**b"; }));
    ui::type("!");
    ui::clickAt("canvas", {10, 600});
    EXPECT_FALSE(editor().editingText());
    EXPECT_EQ(editor().layer("a")->text, "a**b!");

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

TEST_F(CanvasTyping, TheCaretAtTheEndOfALineStaysOnItAndUpAndDownKeepTheirPlace)
{
    // The page breaks these at blanks, between words without them, and right to left.
    const std::pair<QString, QString> cases[]{
        {"en", "Track every run, every meal and every night of sleep in one simple place"},
        {"en", "모든 달리기와 모든 식사와 매일 밤의 수면을 한 곳에서 간단하게 기록하세요"},
        {"en", "บันทึกทุกการวิ่งทุกมื้ออาหารและทุกคืนของการนอนหลับไว้ในที่เดียวที่เรียบง่าย"},
        {"ar", "تتبع كل جري وكل وجبة وكل ليلة نوم في مكان واحد بسيط وسهل الاستخدام"},
        {"ja", "毎日のランと食事と睡眠をひとつのアプリで簡単に記録して続けましょう"},
        {"zh-Hans", "把每一次跑步每一顿饭和每一晚的睡眠都简单地记录在同一个应用里"},
    };
    open("");
    for (const auto& [locale, title] : cases) {
        ASSERT_NO_FATAL_FAILURE(typeIntoTitle(locale, title));
        const QList<CanvasRects::TitleLine> lines = editor().rects().titleLines;

        ui::press("Ctrl+Home");
        QQuickItem* const caret = ui::item("inlineCaret");
        const auto caretAt = [&] { return caret->mapToScene(caret->boundingRect().center()); };
        const QPointF start = caretAt();
        const double pitch = editor().resolved().titleSize * editor().resolved().titleLineHeight * scale();
        const auto lineOf = [&](QPointF at) { return std::lround((at.y() - start.y()) / pitch); };
        ui::press("End");
        const QPointF end = caretAt();
        EXPECT_EQ(lineOf(end), 0) << title.toStdString();
        ui::press("Down");
        EXPECT_EQ(lineOf(caretAt()), 1) << title.toStdString();
        ui::press("Down");
        EXPECT_EQ(lineOf(caretAt()), 2) << title.toStdString();
        ui::press("Up");
        ui::press("Up");
        EXPECT_EQ(lineOf(caretAt()), 0) << title.toStdString();
        EXPECT_NEAR(caretAt().x(), end.x(), 1) << title.toStdString();

        // What is typed goes in where the caret is drawn: at the end of the second line, before its blank.
        ui::press("Down");
        ui::type("X");
        const QString typed = editor().title();
        const qsizetype at = typed.indexOf(u'X');
        ASSERT_GT(at, 0);
        EXPECT_FALSE(typed[at - 1].isSpace()) << typed.toStdString();
        const auto letters = [](const QString& text) {
            return std::ranges::count_if(text, [](QChar character) { return !character.isSpace(); });
        };
        EXPECT_EQ(letters(typed.left(at)), letters(lines[0].text + lines[1].text)) << typed.toStdString();
        ui::press("Esc");
        EXPECT_TRUE(ui::disappears("inlineEditorFrame"));
    }
}

TEST_F(CanvasTyping, TheCaretStepsOverAKeycapAsOneInEveryScript)
{
    // Qt's own rules for Devanagari and Thai, which it applies to a keycap between their words, part the keycap's digit
    // from its key; in Latin text they do not.
    const QString keycap = "1\uFE0F\u20E3";
    const std::pair<QString, QString> cases[]{
        {"en", "Go " + keycap + " go"},
        {"hi", "\u0928\u092E " + keycap + " \u0928\u092E"},
        {"th", "\u0E2A\u0E27 " + keycap + " \u0E2A\u0E27"},
    };
    open("");
    for (const auto& [locale, title] : cases) {
        ASSERT_NO_FATAL_FAILURE(typeIntoTitle(locale, title));
        const qsizetype at = title.indexOf(keycap);
        // Right to the keycap, over it, a letter; back over that letter and the keycap, another.
        ui::press("Ctrl+Home");
        for (int step = 0; step < 4; ++step)
            ui::press("Right");
        ui::type("X");
        ui::press("Left");
        ui::press("Left");
        ui::type("Y");
        const QString walked = QString(title).insert(at + keycap.size(), u'X').insert(at, u'Y');
        EXPECT_EQ(editor().title(), walked);
        // And a click anywhere across the keycap lands before or after it.
        ui::press("Ctrl+Home");
        QQuickItem* const caret = ui::item("inlineCaret");
        const auto caretAt = [&] { return caret->mapToScene(caret->boundingRect().center()); };
        for (int step = 0; step < 4; ++step)
            ui::press("Right");
        const QPointF before = caretAt();
        ui::press("Right");
        const QPointF after = caretAt();
        QQuickItem* const frame = ui::item("inlineEditorFrame");
        // The field that takes the keys is not drawn.
        const QObject* const edit = frame->parentItem()->findChild<QQuickItem*>("inlineEditor");
        for (const double across : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            ui::clickAt(frame, frame->mapFromScene(before + (after - before) * across));
            const int position = edit->property("cursorPosition").toInt();
            EXPECT_TRUE(position == at + 1 || position == at + 1 + keycap.size()) << position << " " << across;
        }
        ui::press("Esc");
        EXPECT_TRUE(ui::disappears("inlineEditorFrame"));
    }
}

TEST_F(CanvasTyping, DownFromALineEndKeepsItsPlaceInTheLinesThePageHides)
{
    // Two shown lines and, below them, those that the page hides. What End, Down, Down and a letter put where. In
    // Chinese the second line ends early, before the word that the "…" leaves no room for, and the caret comes back
    // to its place on the third.
    const std::tuple<QString, QString, QString> cases[]{
        {"zh-Hans", "把每一次跑步每一顿饭和每一晚的睡眠都简单地记录在同一个应用里并且坚持下去每一天",
         "把每一次跑步每一顿饭和每一晚的睡眠都简单地记X录在同一个应用里并且坚持下去每一天"},
        {"ja", "毎日の習慣をすべてひとつのアプリで簡単に記録して、続けるほど楽しくなる毎日を",
         "毎日の習慣をすべてひとつのアプリで簡単に記X録して、続けるほど楽しくなる毎日を"},
    };
    open("");
    for (const auto& [locale, title, expected] : cases) {
        ASSERT_NO_FATAL_FAILURE(typeIntoTitle(locale, title));
        ui::press("Ctrl+Home");
        ui::press("End");
        ui::press("Down");
        ui::press("Down");
        ui::type("X");
        EXPECT_EQ(editor().title(), expected);
        ui::press("Esc");
        EXPECT_TRUE(ui::disappears("inlineEditorFrame"));
    }
}

TEST_F(CanvasTyping, AnAsteriskThatOpensAHighlightGoesToTheLineOfItsWord)
{
    // What is typed, and where End on the first line and a letter put that letter.
    const std::pair<QString, QString> cases[]{
        {"Tap *\uFE0F\u20E3 then *go* 1\uFE0F\u20E3 #\uFE0F\u20E3",
         "Tap *\uFE0F\u20E3 thenX *go* 1\uFE0F\u20E3 #\uFE0F\u20E3"},
        {"一个应用记录*所有*习惯", "一个应用记录X*所有*习惯"},
    };
    open("Old");
    for (const auto& [title, expected] : cases) {
        typeInto(CanvasSelection::title());
        ui::press("Ctrl+A");
        ui::type(title);
        ASSERT_TRUE(eventuallyDrawn(title));
        ui::press("Ctrl+Home");
        ui::press("End");
        ui::type("X");
        EXPECT_EQ(editor().title(), expected);
        ui::press("Esc");
        EXPECT_TRUE(ui::disappears("inlineEditorFrame"));
    }
}

TEST_F(CanvasTyping, WhatThePageHidesIsLaidOutInTheColumnAndStaysOnTheCanvas)
{
    open("Track every run, every meal and every night of sleep in one simple place", R"({"textPos": "bottom"})"_json);
    typeInto(CanvasSelection::title());
    // The text field itself is not drawn.
    const QList<QQuickItem*> parts = ui::item("inlineEditorFrame")->parentItem()->childItems();
    QQuickItem* const typed
        = *std::ranges::find_if(parts, [](QQuickItem* part) { return part->objectName() == "inlineEditor"; });
    const auto caretAfter = [&](const QString& key) {
        ui::press(key);
        return typed->property("cursorPosition").toInt();
    };
    // The first hidden line holds as many words as fit, not the one word that a balance of two lines left over.
    caretAfter("Ctrl+Home");
    caretAfter("Down");
    caretAfter("Down");
    const int start = caretAfter("Home");
    const int end = caretAfter("End");
    const QString firstHidden = typed->property("text").toString().mid(start, end - start);
    EXPECT_TRUE(firstHidden.trimmed().contains(u' ')) << firstHidden.toStdString();

    // At the foot of the canvas they lift the text, so that the last of them can be seen.
    const QQuickItem* frame = ui::item("inlineEditorFrame");
    const QQuickItem* canvas = ui::item("canvas");
    EXPECT_LE(frame->mapRectToScene(frame->boundingRect()).bottom(),
              canvas->mapRectToScene(canvas->boundingRect()).bottom());
}

TEST_F(CanvasTyping, ABalancedTitleIsTypedExactlyWhereItIsDrawn)
{
    open(
        "Track every habit",
        R"({"titleColor": "#00ff00", "titleSize": 58.5, "titleOffsetX": 20, "titleOffsetY": 33, "decor": "none"})"_json);
    expectTypedOverDrawn(CanvasSelection::title());
}

TEST_F(CanvasTyping, AsterisksTypedIntoATitleMoveNoLineBreak)
{
    open("Track every *run* in one place",
         R"({"titleColor": "#00ff00", "accentColor": "#00ff00", "decor": "none"})"_json);
    const QList<QRect> drawn = drawnLines(2);
    typeInto(CanvasSelection::title());
    ui::type("Track every *run* in one place");
    ui::press("Ctrl+Home");
    // The first line shows the asterisks as they were typed; the second is the page's to the pixel.
    QList<QRect> typed;
    ASSERT_TRUE(eventually([&] { return (typed = greenLines()).size() == 2 && isNear(typed[1], drawn[1]); }))
        << described(typed) << " drawn " << described(drawn);
}

TEST_F(CanvasTyping, ALongTitleIsTypedInThePagesLinesWithWhatItHidesFaded)
{
    open("Trainingsfortschrittsübersicht für jeden einzelnen Tag im ganzen Jahr",
         // The phone is moved out of the way, since its ring seen through a faded letter is nearly green.
         R"({"titleColor": "#00ff00", "titleSize": 80, "decor": "none", "phoneOffsetY": 500})"_json);
    const QList<QRect> drawn = drawnLines(2);
    ui::savePicture("long-title-drawn");
    typeInto(CanvasSelection::title());
    ui::press("Ctrl+Home");
    QList<QRect> typed;
    // At this size the two engines' letters differ by up to two pixels at their tops. The faded lines are not of
    // the full green.
    const bool isAsDrawn = eventually(
        [&] { return (typed = ::greenLines(canvasPicture(), 200)).size() == 2 && isNear(typed[0], drawn[0], 2); });
    ui::savePicture("long-title-typed");
    ASSERT_TRUE(isAsDrawn) << described(typed) << " drawn " << described(drawn);
    EXPECT_NEAR(typed[1].top(), drawn[1].top(), 2);

    // Below them, fainter, the lines that the page hides.
    const QImage picture = canvasPicture();
    int faded = 0;
    for (int y = typed[1].bottom() + 2; y < picture.height(); ++y) {
        for (int x = typed[1].left(); x <= typed[1].right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            faded += qGreen(pixel) > qRed(pixel) + 50 && qGreen(pixel) < 200 ? 1 : 0;
        }
    }
    EXPECT_GT(faded, 500);
}

TEST_F(CanvasTyping, WhatThePageHidesCanBeReadOverAWhiteScreen)
{
    // The phone lifted under the title, with a white screen: where the lines that the page hides hang.
    open("Отслеживайте каждую пробежку, каждый приём пищи и каждую ночь сна в одном простом месте",
         R"({"titleColor": "#00ff00", "decor": "none", "phoneOffsetY": -300})"_json);
    await(editor().setScreen(testPicture(Qt::white, {1179, 2556})));
    const QList<QRect> shown = drawnLines(2);
    typeInto(CanvasSelection::title());
    ui::press("Ctrl+Home");
    // The editor's own lines, where the page's are hidden, and more of them.
    ASSERT_TRUE(eventually([&] { return greenLines().size() > 2; }));
    ui::savePicture("hidden-lines-over-white");

    // Below the shown lines, the contrast between the faded letters and what lies around them.
    const QImage picture = canvasPicture();
    const auto luminance = [](QRgb pixel) {
        const auto linear = [](int value) {
            const double share = value / 255.0;
            return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
    };
    const auto isLetter = [](QRgb pixel) { return qGreen(pixel) > std::max(qRed(pixel), qBlue(pixel)) + 40; };
    QRect hidden;
    for (int y = shown[1].bottom() + 8; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            hidden |= isLetter(picture.pixel(x, y)) ? QRect(x, y, 1, 1) : QRect();
    }
    QList<double> letters;
    QList<double> ground;
    for (int y = hidden.top(); y <= hidden.bottom(); ++y) {
        for (int x = hidden.left(); x <= hidden.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            (isLetter(pixel) ? letters : ground).append(luminance(pixel));
        }
    }
    ASSERT_GT(letters.size(), 500);
    std::ranges::sort(letters);
    std::ranges::sort(ground);
    // The middle of the ground around them, against the letters' strokes.
    const double around = ground[ground.size() / 2];
    const double strokes = around > 0.5 ? letters[letters.size() / 10] : letters[letters.size() * 9 / 10];
    const double contrast = (std::max(around, strokes) + 0.05) / (std::min(around, strokes) + 0.05);
    EXPECT_GE(contrast, 3) << around << " " << strokes;
}

TEST_F(CanvasTyping, TheBoxOfACutTitleHoldsItsEllipsis)
{
    open("", R"({"titleColor": "#00ff00", "decor": "none", "phoneOffsetY": 500})"_json);
    // The "…" after a line that ends early, and in place of the end of one that is full, also where it has no word
    // to break before: a long word's middle, or emoji, whose green ink is the "…" alone.
    const QString emoji = QString("\U0001F389").repeated(21);
    const QString longWord = "والمستشفياتالجامعيةوالمختبراتالوطنيةوالمستشفياتالجامعيةوالمختبرات";
    const std::pair<QString, QString> cases[]{
        {"en", "Track every run, every meal and every night of sleep in one place"},
        {"en", "Track every single run and meal in one simple place for all of your days"},
        {"ar", "تتبع كل جري وكل وجبة وكل ليلة نوم في مكان واحد بسيط وسهل الاستخدام"},
        {"ar", longWord},
        {"en", emoji},
        {"ar", emoji},
    };
    // Centred, and aligned to where the lines end, where the line leaves room for its "…".
    for (const QString& align : {QString("center"), QString("end")})
        for (const auto& [locale, title] : cases) {
            app().setActiveLocale(locale);
            await(editor().loaded());
            editor().setStyle(StyleField::titleAlign, align);
            editor().setTitle(title);
            ASSERT_TRUE(eventuallyDrawn(title));
            boxOf(CanvasSelection::title());
            ui::savePicture("cut-title-box-" + locale + "-" + align + "-" + QString::number(title.size()));
            QRect ink;
            ASSERT_TRUE(eventually([&] { return !(ink = greenInk()).isEmpty(); }));
            const CanvasBox box = *editor().rects().title;
            const std::string described = (locale + " " + align + " " + title.left(12)).toStdString();
            // Within the column, which is the page's width less the gutters.
            EXPECT_GE(ink.left(), 40 * scale() - 1) << described;
            EXPECT_LE(ink.right(), (621 - 40) * scale() + 1) << described;
            if (title == emoji) {
                EXPECT_GE(ink.left(), box.cx - box.w / 2 - 3) << described;
                EXPECT_LE(ink.right(), box.cx + box.w / 2 + 3) << described;
                continue;
            }
            EXPECT_NEAR(ink.left(), box.cx - box.w / 2, 3) << described;
            EXPECT_NEAR(ink.right(), box.cx + box.w / 2, 3) << described;
        }
}

TEST_F(CanvasTyping, ARightToLeftTitleIsCutAtAWholeWord)
{
    // By the widths of its words alone, the last shown line would just have room for "نوم" and the "…", which the
    // engine, measuring the line whole, then cuts into. Aligned to where the lines begin, as the engine places a line
    // before it adds the "…", so that the same lines broken by hand are drawn alike.
    open("", R"({"titleColor": "#00ff00", "decor": "none", "phoneOffsetY": 500, "titleAlign": "right"})"_json);
    app().setActiveLocale("ar");
    await(editor().loaded());
    const auto drawn = [&](const QString& title) {
        editor().setTitle(title);
        EXPECT_TRUE(eventuallyDrawn(title));
        boxOf(CanvasSelection::title());
        return greenInk();
    };
    const QRect shown = drawn("تتبع كل جري وكل\nوجبة وكل ليلة…");
    const QRect cut = drawn("تتبع كل جري وكل وجبة وكل ليلة نوم في مكان واحد بسيط وسهل الاستخدام");
    EXPECT_TRUE(isNear(cut, shown, 2)) << described({cut, shown});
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
