/*
 * Checks the plain value types that replies are decoded into. Decoding is all or nothing: one bad
 * entry deep in a list fails the whole reply. The last test covers `localesForSet`, which chooses
 * and orders the languages of a set.
 */
#include "Net/APIClient.h"
#include "Support/JsonDecoding.h"
#include "support/Testing.h"

TEST(ValueTypes, OneWrongValueFailsTheWholeReply)
{
    // The valid base that each fault below is put into. Null apps read as absent, and the unknown
    // key is ignored.
    const QJsonObject config = R"({"pages": [], "locales": [], "sets": [], "apps": null, "later": 1})"_json.toObject();
    EXPECT_FALSE(AppConfig::fromJson(config).apps);

    // Each pair replaces one key of the valid reply. Inserting an undefined value removes the key,
    // so the first case is a reply without sets.
    const std::pair<QString, QJsonValue> faults[] = {
        {"sets", QJsonValue::Undefined},
        {"sets", R"([{"id": "a", "name": null}])"_json},
        {"locales", R"([{"code": "en", "nativeName": "English"}])"_json},
        {"apps", R"([{"appId": "1", "name": "A", "icon": "", "developer": "", "screenshots": [3]}])"_json},
    };
    for (const auto& [key, value] : faults) {
        QJsonObject faulty = config;
        faulty.insert(key, value);
        EXPECT_THROW(AppConfig::fromJson(faulty), json::DecodingError) << testing::PrintToString(faulty);
    }
    EXPECT_THROW(SetPage::fromJson(R"({"id": "a", "label": "A", "source": "Builtin"})"_json), json::DecodingError);
    EXPECT_THROW(GalleryStatus::fromJson(R"({"ready": [], "total": 2.5, "rendering": false})"_json),
                 json::DecodingError);
}

TEST(ValueTypes, TextsKeepAbsentAndEmptyApart)
{
    // The empty subtitle, the empty "screen" and the language without texts must all survive the
    // round trip; leaving any of them out would make the two sides differ.
    const QJsonValue stored = R"({"home": {"en": {"title": "Cook *well*\ntoday", "subtitle": "", "screen": {}},
                                           "de": {}}})"_json;
    EXPECT_EQ(json::encode(json::decode<TextsDocument>(stored)), stored);
}

TEST(ValueTypes, LanguagesOfASetFollowTheConfigurationsOrder)
{
    AppConfig config{.locales = {{"de"}, {"en"}},
                     .storeLocales = QList<LocaleRef>{{"en"}, {"de"}, {"fr"}},
                     .sets = {{.id = "own", .locales = QStringList{"fr", "en", "en"}},
                              {.id = "empty", .locales = QStringList()},
                              {.id = "unknown", .locales = QStringList{"xx"}}}};

    // The set lists fr, en, en; the store's order en, de, fr decides, and the duplicate appears
    // once.
    EXPECT_EQ(codesOf(config.localesForSet("own")), (QStringList{"en", "fr"}));
    // No languages, no known languages and no such set all fall back to the general list.
    for (const char* set : {"empty", "unknown", "missing"})
        EXPECT_EQ(config.localesForSet(set), config.locales) << set;

    // An empty store list counts like none: the general list de, en is used, and it has no "fr".
    config.storeLocales->clear();
    EXPECT_EQ(codesOf(config.localesForSet("own")), QStringList{"en"});
}
