/*
 * Checks how text is counted, cut, trimmed, converted to and from numbers, and filled into
 * placeholders.
 */
#include "Support/Text.h"
#include "support/Testing.h"

TEST(Text, CharactersAreWhatTheUserSees)
{
    // Two regional indicators, a letter with its combining accent, and a joined emoji sequence
    // make three characters, not one per code point.
    EXPECT_EQ(text::length("🇩🇪e\u0301👩‍💻"), 3);
    EXPECT_EQ(text::prefix("🇩🇪e\u0301x", 2), "🇩🇪e\u0301");
    EXPECT_EQ(text::prefix("ab", 5), "ab");
    EXPECT_EQ(text::trimSpaces(" \ta\n "), "a\n");
}

TEST(Text, OnlyFiniteNumbersAreNumbers)
{
    EXPECT_EQ(text::toNumber("-1.5"), -1.5);
    for (const char* text : {"", " 1", "nan", "inf", "1,5", "1e999"})
        EXPECT_FALSE(text::toNumber(text)) << text;
    EXPECT_EQ(text::fromNumber(1234567.25), "1234567.25");
    EXPECT_EQ(text::fromNumber(-0.0), "0");
}

TEST(Text, FillingDoesNotExpandWhatItInserted)
{
    EXPECT_EQ(text::fill("{{a}} {{b}} {{c}}", {{"a", "{{b}}"}, {"b", "%1"}}), "{{b}} %1 {{c}}");
}
