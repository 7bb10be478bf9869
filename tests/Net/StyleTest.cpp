/*
 * Pins down how styles, layers and fit reports pass between JSON and typed values. `KesmoStyle`
 * holds only what was set for one page or language, and `ResolvedStyle` has a value for each field
 * after those are laid over the defaults. Reading a whole style is strict and throws on a wrong
 * kind, whereas setting one field coerces, and a layer list skips entries it cannot use. Keys that
 * the types don't know are carried along, so that saving loses nothing.
 */
#include "Net/Style/KesmoLayer.h"
#include "Net/Style/ResolvedStyle.h"
#include "Net/TextFitReport.h"
#include "Support/Files.h"
#include "Support/JsonDecoding.h"
#include "support/Testing.h"

TEST(KesmoStyle, KeepsUnknownKeysAndDropsNullFields)
{
    // A null in a known field means unset and is dropped, but "gone" is unknown and keeps its
    // null. The layers are kept as raw JSON, so even 7 passes through.
    const auto style = KesmoStyle::fromJson(
        R"({"titleSize": null, "gradAngle": 12.5, "decor": "none", "layers": 7, "later": [1], "gone": null})"_json);
    EXPECT_EQ(style.toJson(), R"({"gradAngle": 12.5, "decor": "none", "layers": 7, "later": [1], "gone": null})"_json);
    EXPECT_EQ(style.unknown.keys(), (QStringList{"gone", "later"}));
}

TEST(KesmoStyle, RefusesAFieldOfTheWrongKind)
{
    for (const QJsonValue& value :
         {R"({"titleSize": "66"})"_json, R"({"titleSize": true})"_json, R"({"titleColor": 5})"_json, "[]"_json})
        EXPECT_THROW(KesmoStyle::fromJson(value), json::DecodingError) << testing::PrintToString(value);
}

TEST(KesmoStyle, CoercesWhatIsWrittenToAField)
{
    // `stored` is what the sparse style holds after the write, and `resolved` what the full one
    // holds. A wrong kind unsets the first and leaves 0 or an empty string in the second. Layers
    // take any JSON, so null is stored there as a value, not as an absence.
    const struct {
        StyleField field;
        JSONValue written;
        std::optional<JSONValue> stored;
        JSONValue resolved;
    } cases[] = {
        {StyleField::titleStroke, true, 1, 1},
        {StyleField::titleSize, "80", std::nullopt, 0},
        {StyleField::titleSize, QJsonValue::Null, std::nullopt, 0},
        {StyleField::titleColor, 5, std::nullopt, ""},
        {StyleField::layers, QJsonValue::Null, JSONValue(), QJsonValue::Null},
    };
    for (const auto& each : cases) {
        // The fields start filled, so an empty result shows that the write removed the old value.
        KesmoStyle style{.titleSize = 10, .titleColor = "red"};
        style.set(each.field, each.written);
        EXPECT_EQ(style[each.field], each.stored);
        ResolvedStyle resolved;
        resolved.set(each.field, each.written);
        EXPECT_EQ(resolved[each.field], each.resolved);
    }
}

TEST(ResolvedStyle, HasTheDefaultsThatTheRendererUses)
{
    // Ties the C++ defaults to the JSON file; a change to one alone fails here.
    EXPECT_EQ(QJsonValue(ResolvedStyle().asJSON()), json::parse(files::read("core/style-defaults.json").value()));
}

TEST(ResolvedStyle, TheLanguageWinsOverThePageAndReplacesItsLayers)
{
    const auto styles = json::decode<StylesDocument>(R"({
        "p": {"titleSize": 80, "titleColor": "#111111", "layers": [{"id": "a"}]},
        "p@de": {"titleSize": 90, "layers": []}})"_json);
    // The empty list for "p@de" replaces the page's layer instead of adding to it, so no layers
    // remain.
    EXPECT_EQ(ResolvedStyle::resolve(styles, "p", "de"), (ResolvedStyle{.titleSize = 90, .titleColor = "#111111"}));
    EXPECT_EQ(ResolvedStyle::resolve(styles, "p", "en").titleSize, 80);
    // Edits to layers must go to the entry they came from: the language's own if it has layers,
    // else the page's.
    EXPECT_EQ(layersStyleKey(styles, "p", "de"), "p@de");
    EXPECT_EQ(layersStyleKey(styles, "p", "en"), "p");
}

TEST(KesmoLayer, RoundTripRoundsDropsDefaultsAndKeepsExtraKeys)
{
    // Halves round away from zero: 99.5 becomes 100 and -99.5 becomes -100. In the first layer,
    // defaults and optional values of the wrong kind disappear, but the unknown "shadow" stays.
    // The last five entries lack a usable id, kind, position or width and are skipped.
    const auto layers = KesmoLayer::list(R"([
        {"id": "a", "kind": "text", "x": 10.4, "y": true, "w": 99.5, "rotate": -0.0, "z": "front", "sticker": 1,
         "opacity": 1, "name": "", "color": 5, "shadow": {"blur": 2}},
        {"id": "b", "kind": "image", "x": -99.5, "y": 2, "w": 3, "rotate": 0.3, "z": "back", "sticker": true,
         "flip": true, "opacity": 0.456, "asset": "a.png", "text": "t", "color": "red", "size": 20.5, "font": "inter",
         "weight": 700, "letterSpacing": 0.1, "lineHeight": 1.2, "align": "left", "name": "B"},
        7,
        {"id": "no width", "kind": "text", "x": 1, "y": 1},
        {"id": "capital", "kind": "Text", "x": 1, "y": 1, "w": 1},
        {"id": "digits", "kind": "text", "x": "1", "y": 1, "w": 1},
        {"id": 1, "kind": "text", "x": 1, "y": 1, "w": 1}])"_json);
    // The rotation of 0.3 is written as 0, not dropped, since it was no default before rounding.
    // Opacity and text size keep their fractions.
    EXPECT_EQ(QJsonValue(KesmoLayer::json(layers)), R"([
        {"id": "a", "kind": "text", "x": 10, "y": 1, "w": 100, "shadow": {"blur": 2}},
        {"id": "b", "kind": "image", "x": -100, "y": 2, "w": 3, "rotate": 0, "z": "back", "sticker": true,
         "flip": true, "opacity": 0.456, "asset": "a.png", "text": "t", "color": "red", "size": 20.5, "font": "inter",
         "weight": 700, "letterSpacing": 0.1, "lineHeight": 1.2, "align": "left", "name": "B"}])"_json);
}

TEST(TextFitReport, TellsWhetherTheTitleFits)
{
    // Neither issue counts: one is a note and the other only tells of an overlap.
    auto report = TextFit::Report::fromJson(
        R"({"issues": ["Note: The title word", "The title overlaps"], "layers": [], "title": null})"_json);
    EXPECT_FALSE(report.titleDoesNotFit());
    report.issues.append("The title runs off the canvas.");
    EXPECT_TRUE(report.titleDoesNotFit());
    // A cut-off title is enough by itself, without any issue text.
    EXPECT_TRUE(TextFit::Report{.title = TextFit::Report::Title{.truncated = true}}.titleDoesNotFit());
    EXPECT_THROW(TextFit::Report::fromJson(R"({"issues": []})"_json), json::DecodingError);
}
