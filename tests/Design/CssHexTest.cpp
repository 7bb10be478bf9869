/*
 * Tries spellings of a CSS hex colour, where #abc stands for 0xaabbcc, and others that must give
 * no colour.
 */
#include "Design/Tokens/CssHex.h"

#include "support/Testing.h"

TEST(CssHex, ReadsThreeOrSixDigitsAfterTheHash)
{
    const std::pair<const char*, QRgb> cases[]{
        {"#1a2b3c", 0x1a2b3c}, {"  #1A2B3C\t", 0x1a2b3c}, {"#abc", 0xaabbcc}, {"#+12345", 0x012345}};
    // QColor ignores the alpha of a QRgb, so the table can leave it out.
    for (const auto& [text, rgb] : cases)
        EXPECT_EQ(colorFromCssHex(text), QColor(rgb)) << text;

    for (const char* text : {"1a2b3c", "##1a2b3c", "#1a2b3c\n", "\r#1a2b3c", "\u00a0#1a2b3c", "#abc\u2009", "#",
                             "#abcd", "#abcde", "#1a2b3c4d", "#1a2b3g", "red"})
        EXPECT_FALSE(colorFromCssHex(text)) << text;
}
