/*
 * Holds json::parse to the JSON standard, where Qt's reader is looser, and decodeText to the exact
 * types asked for. It also checks that text is refused when its structure would cost far more
 * memory than its length suggests.
 */
#include "Support/JsonDecoding.h"
#include "support/Testing.h"

TEST(Json, LoneValuesAreDocumentsButPiecesOfListsAreNot)
{
    // Written back, each value must give the same text again.
    for (const char* text : {"42", "\"a\"", "null", "true", "[1,2]", "{\"a\":{}}"})
        EXPECT_EQ(json::serialize(json::parse(text).value()), text);
    // "1,2" and "1],[2" would turn into valid text if the parser merely put brackets around a lone
    // value.
    for (const char* text : {"", " ", "{", "1,2", "1],[2", "nan"})
        EXPECT_FALSE(json::parse(text)) << text;
}

TEST(Json, ReadsOnlyWhatTheStandardAllows)
{
    // Qt's own reader takes more than JSON: these the page script reads as nothing at all.
    const QList<QByteArray> notJson = {
        ".5",          "1.",       "-.5",       "1.e3",
        "1e",          "1e+",      "-",         "+1",
        "{\"a\":.5}",  "[1.]",     "\"\\x41\"", "\"\\u12\"",
        "\"\\u12g4\"", "\"a\tb\"", "\"a\nb\"",  QByteArray("\"a\0b\"", 5),
        "\"\x1f\"",
    };
    for (const QByteArray& text : notJson)
        EXPECT_FALSE(json::parse(text)) << text.toStdString();

    // The last two matter for a strict check: text inside a string may look like a bad number or
    // escape, and the character 0x7F is allowed there unescaped.
    const QList<std::pair<QByteArray, QJsonValue>> documents = {
        {"0.5", 0.5},
        {"-0", -0.0},
        {"1e3", 1000.0},
        {"1.5E-1", 0.15},
        {"-2e+2", -200.0},
        {" [ 10 , 0 ]\t\r\n", QJsonArray{10, 0}},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\uD83D\uDE00")", "Aé😀"},
        {R"({"a.5": "1.e3 \\x41"})", QJsonObject{{"a.5", "1.e3 \\x41"}}},
        {"\"\x7f é\"", "\x7f é"},
    };
    for (const auto& [text, value] : documents)
        EXPECT_EQ(json::parse(text), value) << text.toStdString();
}

TEST(Json, ReadsNoTextWhoseArraysAndObjectsWouldTakeManyTimesItsSize)
{
    // The closing 0 follows the last comma of the repeated piece, so the text stays valid JSON and
    // can be refused only for its cost.
    const auto repeated
        = [](const QByteArray& piece, int count) -> QByteArray { return '[' + piece.repeated(count) + "0]"; };
    // A thousand arrays in 2001 bytes; repeated 300 times, that makes 300,000 arrays in about 600
    // KB.
    const QByteArray deep = QByteArray(1000, '[') + QByteArray(1000, ']') + ',';
    for (const QByteArray& text :
         {repeated(deep, 300), repeated("[[0]],", 300'000), repeated(R"({"a":1},)", 300'000)}) {
        EXPECT_FALSE(json::isAffordable(text));
        EXPECT_FALSE(json::parse(text));
    }

    // Shaped like an ordinary document, with nesting but also plenty of text, to show that a large
    // file is still accepted.
    const QByteArray style = R"("p":{"titleSize":64,"gradFrom":"#ffffff","layers":[{"id":"a","x":10,"text":"Hi"}]},)";
    // Size alone is no reason to refuse: two million numbers make 4 MB but only one array.
    const QList<QByteArray> documents{repeated("0,", 2'000'000), '{' + style.repeated(50'000) + R"("z":0})",
                                      '"' + QByteArray(5'000'000, 'x') + '"', "[[[[[[[[[[0]]]]]]]]]]"};
    for (const QByteArray& text : documents) {
        EXPECT_TRUE(json::isAffordable(text));
        EXPECT_TRUE(json::parse(text));
    }
}

TEST(Json, OneValueOfTheWrongKindFailsTheDocument)
{
    using Orders = QMap<QString, QStringList>;
    EXPECT_EQ(json::decodeText<Orders>(R"({"en": ["a"]})"), (Orders{{"en", {"a"}}}));
    // One number among the strings fails the whole document instead of being skipped or converted.
    EXPECT_THROW(json::decodeText<Orders>(R"({"en": ["a", 1]})"), json::DecodingError);
    EXPECT_THROW(json::decodeText<int>("1.5"), json::DecodingError);
    EXPECT_THROW(json::decodeText<std::optional<bool>>("0"), json::DecodingError);
    // null is the one way to say "no value"; the 0 above is not taken for false.
    EXPECT_EQ(json::decodeText<std::optional<bool>>("null"), std::nullopt);
}
