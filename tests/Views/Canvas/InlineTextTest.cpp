/*
 * Checks that text typed on the canvas matches the text the page shows. InlineMarkup turns
 * asterisks into highlighted ranges of a QTextDocument and back, TextFonts picks a loaded face,
 * InlineTextStyler applies a look to the document, and InlineLines finds the line breaks and draws
 * a copy. Fonts have to be loaded before a document is styled, and a document laid out before its
 * glyph runs are read.
 */
#include "Net/Style/ResolvedStyle.h"
#include "Views/Canvas/Typing/InlineLines.h"
#include "Views/Canvas/Typing/InlineMarkup.h"
#include "Views/Canvas/Typing/InlineTextLook.h"
#include "Views/Canvas/Typing/InlineTextStyler.h"
#include "Views/Canvas/Typing/TextFonts.h"
#include "support/state/StateTest.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

TEST(InlineMarkup, IsReadAndWrittenBack)
{
    // A pair of asterisks highlights only if there is something between them, so "a**b" stays as
    // it is. Highlights that touch become one, and one that spans lines is written line by line,
    // leaving the empty line bare. The asterisk inside a keycap emoji belongs to that character
    // and marks nothing. U+2028 counts as a line break.
    const std::array<const char*, 3> cases[]{
        {"Cook *faster* today", "Cook faster today", "Cook *faster* today"},
        {"*Two\n\nlines*", "Two\n\nlines", "*Two*\n\n*lines*"},
        {"a**b", "a**b", "a**b"},
        {"5 * 3", "5 * 3", "5 * 3"},
        {"*a* and *b", "a and *b", "*a* and *b"},
        {"*a**b*", "ab", "*ab*"},
        {"*️⃣ *😀*", "*️⃣ 😀", "*️⃣ *😀*"},
        {"*a\u2028b*", "a\nb", "*a*\n*b*"},
        {"", "", ""},
    };
    // One document serves all the cases, so reading must also clear the text and highlights of the
    // case before.
    QTextDocument document;
    for (const auto& [markup, shown, written] : cases) {
        inlineMarkup::read(document, markup);
        EXPECT_EQ(document.toPlainText(), shown);
        EXPECT_EQ(inlineMarkup::serialize(document), written);
    }
}

TEST(InlineMarkup, AsterisksTypedAsTextAreStoredAsTheyWillBeRead)
{
    // A text as typed, the part of it that is highlighted, and what is stored.
    const std::tuple<QString, int, int, QString> cases[]{
        {"すべてのランを記録**", 0, 7, "*すべてのランを*記録**"},
        {"Save 5**2 minutes a**b", 0, 0, "Save 5**2 minutes a**b"},
        {"すべてのランを*記録*", 0, 8, "*すべてのランを記録*"},
        {"a *b* c", 5, 7, "a *b c*"},
        {"a*b", 0, 0, "a*b"},
        {"5*3", 0, 3, "*5*3*"},
        {"a*", 0, 1, "*a**"},
    };
    for (const auto& [typed, start, end, stored] : cases) {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(typed);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        inlineMarkup::toggleHighlight(cursor);
        EXPECT_EQ(inlineMarkup::serialize(document), stored);
        // It reads back as itself.
        inlineMarkup::read(document, stored);
        EXPECT_EQ(inlineMarkup::serialize(document), stored);
    }
}

TEST(InlineMarkup, AMixedSelectionIsHighlightedBeforeItIsCleared)
{
    QTextDocument document;
    inlineMarkup::read(document, "a *b*\n*c* d");
    const auto toggled = [&](int start, int end) {
        QTextCursor selection(&document);
        selection.setPosition(start);
        selection.setPosition(end, QTextCursor::KeepAnchor);
        inlineMarkup::toggleHighlight(selection);
        return inlineMarkup::serialize(document);
    };
    // The calls build on one another. Positions count in "a b\nc d", where the line break is at 3.
    // The range 2 to 5 holds "b", the break and "c", all highlighted, so it is cleared; 0 to 7 is
    // mixed after "d" is highlighted, so the first call fills it and the second clears it.
    EXPECT_EQ(toggled(3, 3), "a *b*\n*c* d");
    EXPECT_EQ(toggled(2, 5), "a b\nc d");
    EXPECT_EQ(toggled(6, 7), "a b\nc *d*");
    EXPECT_EQ(toggled(0, 7), "*a b*\n*c d*");
    EXPECT_EQ(toggled(0, 7), "a b\nc d");
}

using CanvasFonts = StateTest;

TEST_F(CanvasFonts, TheNearestFaceThatLoadedIsChosen)
{
    TextFonts fonts(client());
    // Before anything has loaded there is no face to choose from, yet an unset weight already asks
    // for the heaviest.
    EXPECT_EQ(fonts.font("nunito", 0, 20).weight(), QFont::Black);

    // This has to come before loading: without the semibold, a weight of 640 falls to 700, which
    // is 60 away, rather than 500, which is 140 away.
    wire().fail("GET /fonts/OpenRunde-Semibold.woff2");
    // The second load is asked for before the first has been awaited, and the third after both;
    // the font must still be fetched just once.
    auto first = fonts.load();
    await(fonts.load());
    await(std::move(first));
    await(fonts.load());
    EXPECT_EQ(wire().requests("GET /fonts/Nunito-400.ttf").size(), 1);

    // Weights out of range end at the nearest face, 150 at 200 and 1e30 at 1000, and an unknown
    // font id falls back to Nunito. Its weights are separate families, while Open Runde's share
    // one family and differ by weight.
    const std::tuple<const char*, double, const char*, int> cases[]{
        {"nunito", 0, "Nunito W1000", 1000},     {"nunito", 150, "Nunito W200", 200},
        {"unknown", 1e30, "Nunito W1000", 1000}, {"openrunde", 0, "Open Runde", 700},
        {"openrunde", 499.9, "Open Runde", 500}, {"openrunde", 640, "Open Runde", 700},
    };
    for (const auto& [id, weight, family, chosen] : cases) {
        const QFont font = fonts.font(id, weight, 20);
        EXPECT_EQ(font.family(), family) << id << weight;
        EXPECT_EQ(font.weight(), chosen) << id << weight;
    }
}

TEST_F(CanvasFonts, JapaneseChineseAndKoreanAreTypedAtTheWeightThePageDraws)
{
    TextFonts fonts(client());
    await(fonts.load());
    // Neither font has these scripts: they come from the system's face, which has a regular and a bold. The page
    // draws the bold for a heavy weight and for an unset one, which is the heaviest.
    const std::pair<double, int> cases[]{
        {0, QFont::Bold}, {400, QFont::Normal}, {700, QFont::Bold}, {900, QFont::Bold}};
    for (const auto& [weight, drawn] : cases) {
        QTextDocument document;
        InlineTextStyler styler(&document);
        document.setPlainText("毎日の習慣 매일 기록 每天记录");
        InlineTextLook look;
        look.font = "nunito";
        look.weight = weight;
        look.align = Qt::AlignHCenter;
        styler.restyle(look, fonts);
        document.setTextWidth(100 * InlineTextStyler::em);
        document.size();
        const QTextBlock block = document.firstBlock();
        ASSERT_EQ(block.layout()->lineCount(), 1);
        const QList<QGlyphRun> runs = block.layout()->lineAt(0).glyphRuns(0, block.length());
        // The blanks between the words come from the chosen font.
        const QString chosen = fonts.font(look.font, weight, InlineTextStyler::em).family();
        int checked = 0;
        for (const QGlyphRun& run : runs) {
            const QRawFont face = run.rawFont();
            if (face.familyName() == chosen)
                continue;
            ++checked;
            const int faceWeight = face.styleName() == "Bold" ? QFont::Bold : QFont::Normal;
            EXPECT_EQ(faceWeight, drawn) << weight << " " << face.familyName().toStdString() << " "
                                         << face.styleName().toStdString();
        }
        // Runs in the chosen font are skipped above, so without this count the loop could pass
        // without having checked a single one.
        EXPECT_GE(checked, 3) << weight;
    }
}

TEST_F(CanvasFonts, ChineseJapaneseAndKoreanAreTypedInTheFaceOfTheirLanguage)
{
    TextFonts fonts(client());
    await(fonts.load());
    // Characters that the four languages share, and that each face draws in its own shapes as the page does; the
    // full stop sits in the corner in some and in the middle in others.
    const std::pair<QString, QString> cases[]{{"ja", "Noto Sans CJK JP"},
                                              {"ko", "Noto Sans CJK KR"},
                                              {"zh-Hans", "Noto Sans CJK SC"},
                                              {"zh-Hant", "Noto Sans CJK TC"}};
    for (const auto& [locale, face] : cases) {
        QTextDocument document;
        InlineTextStyler styler(&document);
        document.setPlainText("Go 直骨。");
        const InlineTextLook look = InlineTextLook::ofTitle(ResolvedStyle{}, locale, {DeviceOS::ios, {393, 852}});
        styler.restyle(look, fonts);
        document.size();
        const QTextBlock block = document.firstBlock();
        QStringList faces;
        for (const QGlyphRun& run : block.layout()->lineAt(0).glyphRuns(0, block.length()))
            faces.append(run.rawFont().familyName());
        const QString typed = fonts.font(look.font, look.weight, InlineTextStyler::em).family();
        // Exactly two runs are expected: "Go " in the chosen font, then the characters together
        // with their full stop in the language's face.
        EXPECT_EQ(faces, (QStringList{typed, face})) << locale.toStdString();
    }

    // The copy that is drawn letters them so too.
    const auto drawn = [&](const InlineTextLook& look) {
        QTextDocument document;
        InlineTextStyler styler(&document);
        document.setPlainText("直骨");
        styler.restyle(look, fonts);
        InlineLines lines;
        lines.rebuild(document, look, {});
        QImage image(1000, 400, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so without this fill two pictures could differ even
        // if the same glyphs were drawn.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        lines.draw(painter, Qt::black, Qt::transparent, 0, 0);
        return image;
    };
    const InlineTextLook chinese = InlineTextLook::ofTitle(ResolvedStyle{}, "zh-Hans", {DeviceOS::ios, {393, 852}});
    InlineTextLook inJapanese = chinese;
    // Nothing but this face differs between the two looks, so any difference in the pictures comes
    // from it.
    inJapanese.hanFace = "Noto Sans CJK JP";
    EXPECT_TRUE(drawn(chinese) != drawn(inJapanese)) << "the drawn copy letters Chinese in the Japanese face";
}

} // namespace

TEST(InlineLines, TheTypedTextBreaksWhereThePageDoes)
{
    using Line = CanvasRects::TitleLine;
    // A text as typed, the page's lines, where they begin in the text, and where the hidden part does.
    const std::tuple<QString, QList<Line>, QList<int>, std::optional<int>> cases[]{
        {"Track  every habit", {{"Track "}, {"every habit"}}, {7}, {}},
        {"Track every *run* in one place", {{"Track every run "}, {"in one place"}}, {18}, {}},
        {"すべてのランを記録", {{"すべてのランを"}, {"記録"}}, {7}, {}},
        {"บันทึกทุกนิสัยไว้ในที่เดียว", {{"บันทึกทุกนิสัย"}, {"ไว้ในที่เดียว"}}, {14}, {}},
        {"매일 밤 수면을 기록", {{"매일 밤 "}, {"수면을 기록"}}, {5}, {}},
        {"Fortschrittsübersicht für alle Tage",
         {{"Fortschritts"}, {"übersicht für "}, {"alle Tage", true}},
         {12, 26},
         26},
        // An asterisk that opens a highlight goes with its word; one that closes it stays.
        {"Tap *\uFE0F\u20E3 then *go* 1", {{"Tap *\uFE0F\u20E3 then "}, {"go 1"}}, {13}, {}},
        {"一个应用记录*所有*习惯", {{"一个应用记录"}, {"所有习惯"}}, {6}, {}},
        {"*一个应用记录*所有习惯", {{"一个应用记录"}, {"所有习惯"}}, {8}, {}},
        // Lines that the text begins itself, and a report that is a keystroke behind or ahead.
        {"Cook\nfaster", {{"Cook"}, {"faster"}}, {}, {}},
        {"Track every habits", {{"Track "}, {"every habit"}}, {6}, {}},
        {"Track very habit", {{"Track "}, {"every habit"}}, {6}, {}},
        {"", {}, {}, {}},
    };
    for (const auto& [typed, lines, starts, hiddenFrom] : cases) {
        const InlineLines::Breaks breaks{starts, hiddenFrom};
        EXPECT_EQ(InlineLines::breaksOf(typed, lines), breaks) << typed.toStdString();
    }
}
