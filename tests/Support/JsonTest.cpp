#include "Support/JsonDecoding.h"
#include "support/Testing.h"

TEST(Json, LoneValuesAreDocumentsButPiecesOfListsAreNot)
{
    for (const char* text : {"42", "\"a\"", "null", "true", "[1,2]", "{\"a\":{}}"})
        EXPECT_EQ(json::serialize(json::parse(text).value()), text);
    for (const char* text : {"", " ", "{", "1,2", "1],[2", "nan"})
        EXPECT_FALSE(json::parse(text)) << text;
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
