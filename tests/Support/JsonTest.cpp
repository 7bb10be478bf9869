#include "Support/JsonDecoding.h"
#include "support/Testing.h"

TEST(Json, LoneValuesAreDocumentsButPiecesOfListsAreNot)
{
    for (const char* text : {"42", "\"a\"", "null", "true", "[1,2]", "{\"a\":{}}"})
        EXPECT_EQ(json::serialize(json::parse(text).value()), text);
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

TEST(Json, OneValueOfTheWrongKindFailsTheDocument)
{
    using Orders = QMap<QString, QStringList>;
    EXPECT_EQ(json::decodeText<Orders>(R"({"en": ["a"]})"), (Orders{{"en", {"a"}}}));
    EXPECT_THROW(json::decodeText<Orders>(R"({"en": ["a", 1]})"), json::DecodingError);
    EXPECT_THROW(json::decodeText<int>("1.5"), json::DecodingError);
    EXPECT_THROW(json::decodeText<std::optional<bool>>("0"), json::DecodingError);
    EXPECT_EQ(json::decodeText<std::optional<bool>>("null"), std::nullopt);
}
