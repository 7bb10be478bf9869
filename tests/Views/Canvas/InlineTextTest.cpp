#include "Views/Canvas/Typing/InlineMarkup.h"
#include "Views/Canvas/Typing/InlineTextStyler.h"
#include "Views/Canvas/Typing/TextFonts.h"
#include "support/state/StateTest.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

TEST(InlineMarkup, IsReadAndWrittenBack)
{
    const std::array<const char*, 3> cases[]{
        {"Cook *faster* today", "Cook faster today", "Cook *faster* today"},
        {"*Two\n\nlines*", "Two\n\nlines", "*Two*\n\n*lines*"},
        {"a**b", "ab", "ab"},
        {"5 * 3", "5 * 3", "5 * 3"},
        {"*a* and *b", "a and *b", "*a* and *b"},
        {"*a**b*", "ab", "*ab*"},
        {"*️⃣ *😀*", "*️⃣ 😀", "*️⃣ *😀*"},
        {"*a\u2028b*", "a\nb", "*a*\n*b*"},
        {"", "", ""},
    };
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
        {"すべてのランを記録**", 0, 7, "*すべてのランを*記録"},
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
    EXPECT_EQ(fonts.font("nunito", 0, 20).weight(), QFont::Black);

    wire().fail("GET /fonts/OpenRunde-Semibold.woff2");
    auto first = fonts.load();
    await(fonts.load());
    await(std::move(first));
    await(fonts.load());
    EXPECT_EQ(wire().requests("GET /fonts/Nunito-400.ttf").size(), 1);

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

} // namespace

namespace {

/// The lines that the typed text is laid out in, when the preview has balanced it after `breakAfter` characters.
QStringList typedLines(const QString& text, int breakAfter, Qt::Alignment align, TextFonts& fonts)
{
    QTextDocument document;
    inlineMarkup::read(document, text);
    InlineTextStyler styler(&document);
    const InlineTextLook look{
        .size = 30, .align = align, .lineHeight = 1.1, .letterSpacing = -0.03, .columnWidth = 270};
    document.setTextWidth(look.columnWidth / look.size * InlineTextStyler::em);
    styler.restyle(look, fonts, breakAfter);

    QStringList lines;
    document.size(); // Lays it out.
    const QTextBlock block = document.firstBlock();
    for (int index = 0; index < block.layout()->lineCount(); ++index) {
        const QTextLine line = block.layout()->lineAt(index);
        lines.append(block.text().mid(line.textStart(), line.textLength()).trimmed());
    }
    return lines;
}

} // namespace

TEST_F(CanvasFonts, TypedTitlesBreakWhereThePreviewBalancedThem)
{
    TextFonts fonts(client());
    await(fonts.load());
    const std::tuple<QString, int, QStringList> cases[]{
        {"Track  every *habit*", 5, {"Track", "every habit"}},
        {"*すべてのランを*記録", 7, {"すべてのランを", "記録"}},
        {"把所有习惯记录在同一个地方", 7, {"把所有习惯记录", "在同一个地方"}},
        {"บันทึกทุกนิสัยไว้ในที่เดียว", 14, {"บันทึกทุกนิสัย", "ไว้ในที่เดียว"}},
    };
    for (const Qt::Alignment align : {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight}) {
        for (const auto& [text, breakAfter, lines] : cases)
            EXPECT_EQ(typedLines(text, breakAfter, align, fonts), lines) << text.toStdString() << align;
    }
}
