/*
 * Compares the JSON that describes the open page with what the editor, the stored documents and an
 * optional fit report hold. The first test supplies a report and matches nearly the whole object;
 * the second passes none and checks which keys then disappear.
 */
#include "State/Chat/PageState.h"
#include "State/Generation/CopyRules.h"
#include "support/state/EditorTest.h"

using PageState = EditorTest;

TEST_F(PageState, DescribesThePageAndItsMeasurement)
{
    storeTexts(R"({"list": {"en": {"title": "Stored"}, "de": {"title": "Liste"}}})"_json);
    storeStyles(
        R"({"list@en": {"layers": [{"id": "a", "kind": "text", "text": "*Hi*\nthere", "x": 1, "y": 2, "w": 3}]}})"_json);
    showPage("list");
    editor.setTitle("Typed");
    // Layer a takes its kind and name from the stored layer, b has no stored layer and so an empty
    // name, and c, whose box has one number, is left out. Boxes are cut towards zero: 110.9
    // becomes 110 and -3.7 becomes -3.
    const TextFit::Report fit{
        .issues = {"Too long"},
        .title = TextFit::Report::Title{3, 2, true, 66, 541},
        .layers = {{"a", std::nullopt, {110.9, 300, 100.99, 20.5}}, {"b", "image", {0, -3.7, 5, 5}}, {"c", {}, {1}}},
        .phone = QList<double>{100, 200, 400, 800},
    };

    QJsonObject state = json::parse(stateJSON(app(), editor, "list", fit).toUtf8()).value().toObject();
    // take() removes the two computed values, so the rest can be compared as one literal.
    EXPECT_EQ(state.take("role"), CopyRules::role(1, 2));
    EXPECT_EQ(state.take("languageStyle"), editor.localeStyle("list", "en").toJson());
    EXPECT_EQ(QJsonValue(state), R"({
        "canvas": {"height": 1344, "width": 621}, "language": "en", "platform": "ios", "styleScope": "page",
        "page": {"id": "list", "name": "list", "screen": "uploaded screenshot"}, "pageStyle": {},
        "otherPages": [{"id": "home", "name": "home"}], "setLanguages": ["en", "de"],
        "titles": {"de": "Liste", "en": "Typed"}, "phoneBox": [100, 200, 400, 800],
        "layerBoxes": [{"box": [110, 300, 100, 20], "id": "a", "kind": "text", "name": "Hi", "onPhone": true},
                       {"box": [0, -3, 5, 5], "id": "b", "kind": "image", "name": "", "onPhone": false}],
        "textFit": {"problems": ["Too long"],
                    "title": {"columnWidth": 541, "cutOff": true, "fontSize": 66, "lines": 3, "linesShown": 2}}})"_json);
}

TEST_F(PageState, ListsInScreenTextsAndLeavesOutWhatWasNotMeasured)
{
    editor.setScreenValue(showBuiltinPage(), "Edited");
    const QJsonValue state = json::parse(stateJSON(app(), editor, "home", std::nullopt).toUtf8()).value();
    EXPECT_EQ(state["screenTexts"][0]["value"], "Edited");
    EXPECT_EQ(state["page"]["screen"], "built-in app screen");
    // A missing key reads as undefined, while a null would fail here.
    for (const char* key : {"textFit", "phoneBox", "layerBoxes", "languageStyle"})
        EXPECT_TRUE(state[key].isUndefined()) << key;
}
