/*
 * Drives the text-fit route of the local server as a browser page would: the tests post texts,
 * styles and pictures for page "drawn" of set "s", then ask for a fresh report. The helper
 * `report` always measures iOS in German, so the texts must be stored under "de" to be measured.
 * `column` reduces a JSON list to strings that the matchers can compare.
 */
#include "Local/PageTest.h"
#include "support/TestPictures.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextFitRoute : public PageTest {
protected:
    QJsonValue report() { return jsonOf(get("/api/text-fit?set=s&page=drawn&os=ios&locale=de")); }
};

// With an empty key the entries themselves are taken, otherwise the field of that name in each
// entry.
std::vector<std::string> column(const QJsonValue& list, const QString& key = {})
{
    std::vector<std::string> values;
    for (const QJsonValue entry : list.toArray())
        values.push_back((key.isEmpty() ? entry : entry[key]).toString().toStdString());
    return values;
}

TEST_F(TextFitRoute, MeasuresAPageWithItsLayerPicturesAndWritesNothing)
{
    const QJsonValue asset = upload("/api/layer-asset?set=s", testPicture(Qt::red, {10, 20}))["asset"];
    const QJsonObject layer{{"id", "a"}, {"kind", "image"}, {"asset", asset}, {"x", 300}, {"y", 700}, {"w", 100}};
    post("/api/styles?set=s", QJsonObject{{"drawn", QJsonObject{{"layers", QJsonArray{layer}}}}});
    post("/api/texts?set=s", R"({"drawn": {"de": {"title": "Planen"}}})"_json);

    const QJsonValue measured = report();
    EXPECT_EQ(measured["issues"], QJsonArray());
    EXPECT_EQ(measured["colorFixes"], QJsonArray());
    EXPECT_EQ(measured["title"]["lines"], 1);
    // A layer's x and y are its centre, and its height follows the picture's proportions: 10 × 20
    // at width 100 is 200 high, so left is 300 - 50 = 250 and top is 700 - 100 = 600.
    EXPECT_EQ(measured["layers"][0]["box"], "[250, 600, 100, 200]"_json);
    EXPECT_GT(measured["phone"][3].toInt(), 600);
    EXPECT_EQ(cachedFiles(), QStringList());
}

TEST_F(TextFitRoute, AddsContrastAndThenWordingToWhatWasMeasured)
{
    post("/api/texts?set=s", R"({"drawn": {"de": {"title": "A robust app"}}})"_json);
    post("/api/styles?set=s", R"({"drawn": {
        "gradFrom": "#fff", "gradVia": "#fff", "gradTo": "#fff", "titleSize": 30, "layers": [
            {"id": "pale", "kind": "text", "text": "Pale", "color": "#eee", "x": 300, "y": 900, "w": 300},
            {"id": "dark", "kind": "text", "text": "Dark", "color": "#000", "x": 300, "y": 1000, "w": 300}]}})"_json);

    const QJsonValue measured = report();
    EXPECT_THAT(column(measured["colorFixes"], "target"), ElementsAre("title", "pale"));
    // The order matters: what was measured comes first, then contrast, then wording. Black "Dark"
    // on white gives no entry.
    EXPECT_THAT(column(measured["issues"]),
                ElementsAre(HasSubstr("too small"), HasSubstr("contrast"), HasSubstr("Pale"), HasSubstr("filler")));

    upload("/api/background?set=s&page=drawn&os=ios", testPicture());
    EXPECT_EQ(report()["colorFixes"], QJsonArray()) << "the gradient is hidden, so it says nothing about contrast";
}

} // namespace
