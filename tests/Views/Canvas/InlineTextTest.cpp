#include "Views/Canvas/Typing/InlineMarkup.h"
#include "Views/Canvas/Typing/TextFonts.h"
#include "support/state/StateTest.h"

#include <QTextDocument>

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
