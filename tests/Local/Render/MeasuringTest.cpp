/*
 * Lays small HTML pages out with the real renderer and compares the report of measureText() with
 * exact boxes, title facts and fault sentences. Tests hand only a body to measure(), which puts
 * one shared style before it, and read the faults through issuesOf(). That style decides many
 * expected numbers: a title's padding makes its column 20px narrower than its box, and its clamp
 * makes a third line count as cut off.
 */
#include "Local/Render/HTMLRenderer.h"
#include "support/Testing.h"

namespace {

class MeasuringTest : public testing::Test {
protected:
    QJsonObject measure(const QString& body)
    {
        // Without a margin, and with everything directly in the body placed absolutely, the left
        // and top of a test's elements are canvas coordinates as they stand.
        const QString page = R"(<!doctype html><style>
            body { margin: 0; font-family: Inter } body > * { position: absolute }
            [data-kesmo-title] { display: -webkit-box; -webkit-box-orient: vertical; -webkit-line-clamp: 2;
                                 overflow: hidden; overflow-wrap: break-word; padding: 0 10px }</style>)";
        // The canvas is 600 by 1000, and overhangs are counted from its edges: a box at top 20
        // with a height of 990 ends 10px below it.
        return await(renderer.measureText(page + body, {600, 1000}));
    }

    /// With the widths of words left out, as they depend on the font's version.
    static QStringList issuesOf(const QJsonObject& report)
    {
        // The lookahead masks digits only before "px wide" and "px vs", so "Npx wide" hides a
        // word's width while the column's 300px and a font's 40px are still compared exactly.
        return json::strings(report["issues"])->replaceInStrings(QRegularExpression(R"(\d+(?=px (wide|vs)))"), "N");
    }

    // GoogleTest makes a new fixture for each test, so no test measures with a renderer that
    // another has used.
    HTMLRenderer renderer{{}};
};

} // namespace

TEST_F(MeasuringTest, ASoundPageHasBoxesAndNoIssues)
{
    // A page without title, phone or layers still has all four keys, with null or an empty list as
    // their values.
    EXPECT_EQ(QJsonValue(measure("")), R"({"issues": [], "title": null, "layers": [], "phone": null})"_json);

    const QJsonObject report = measure(R"(
        <div style="width:600px"><div data-kesmo-title style="font-size:60px;line-height:80px">One<br>Two</div></div>
        <div data-kesmo-phone style="left:100.5px;top:300px;width:400px;height:900px"></div>
        <img data-kesmo-layer="p" style="left:-50px;top:10px;width:80px;height:80px">
        <div data-kesmo-layer="t" style="left:401px;top:500px;width:200px;height:30px;font-size:22px">Fine</div>)");
    // Several things here are allowed on purpose: the picture hangs 50px off the left edge, the
    // phone ends at 1200 below a canvas of 1000, the text lies over the phone, and it ends at 401
    // + 200 = 601, a single pixel past the right edge.
    EXPECT_EQ(issuesOf(report), QStringList());
    // The phone's left edge of 100.5 is rounded up to 101.
    EXPECT_EQ(report["phone"], "[101, 300, 400, 900]"_json);
    EXPECT_EQ(report["layers"], R"([{"id": "p", "kind": "image", "box": [-50, 10, 80, 80], "fontSize": 0},
                                    {"id": "t", "kind": "text", "box": [401, 500, 200, 30], "fontSize": 22}])"_json);
    QJsonObject title = report["title"].toObject();
    // Taking the box out lets the rest be compared whole. Its left edge is 10, not 0, as the
    // padding does not count, which also makes the column 600 - 20 = 580.
    EXPECT_EQ(title.take("box")[0], 10);
    EXPECT_EQ(QJsonValue(title),
              R"({"lines": 2, "maxLines": 2, "truncated": false, "fontSize": 60, "columnWidth": 580,
                  "text": "One\nTwo"})"_json);
}

TEST_F(MeasuringTest, NamesEveryFaultOfTheTitleAndThenOfTheTexts)
{
    // The numbers expected below follow from this layout. The title's text starts at -30 + 10 =
    // -20 and its column is 320 - 20 = 300. Two visible lines of 30px end at 60, which is 15px
    // below the phone's top at 45. The long word breaks in two, so that with "A" the title needs
    // three lines.
    const QJsonObject report = measure(R"(
        <div style="left:-30px;width:320px">
          <div data-kesmo-title style="font-size:39.6px;line-height:30px;font-feature-settings:'tnum'">A<br>Incomprehensibilities</div>
        </div>
        <div data-kesmo-phone style="left:0;top:45px;width:400px;height:900px"></div>
        <div data-kesmo-layer="t" style="left:-5px;top:20px;width:60px;height:990px;font-size:12px">
          A Notwithstanding text of far more than forty characters</div>)");

    // The quote ends after 40 characters, here with the blank behind "than".
    const QString text = R"(The text "A Notwithstanding text of far more than " (layer t))";
    const QStringList expected{"The title is cut off with \"…\": at 40px it needs 3 lines and its box shows 2. "
                               "Shorten it, break it with \\n into at most 2 lines, or lower titleSize.",
                               "The title word \"Incomprehensibilities\" is Npx wide but the title column is 300px, "
                               "so it breaks in the middle. Use a shorter word or a smaller titleSize.",
                               "The title runs off the canvas: 20px past the left edge.",
                               "The title's text overlaps the phone by 15px vertically.",
                               "The title is 40px — too small to read on a store page (keep it at 40px or more).",
                               text + " runs off the canvas: 5px past the left edge, 10px below the bottom edge.",
                               text + " is 12px — too small to read on a store page (22px or more).",
                               text + " overlaps the title.",
                               text
                                   + ": the word \"Notwithstanding\" is wider than its box (Npx vs 60px). "
                                     "Widen the box (w) or shorten the word."};
    // Comparing whole lists also checks the order and that nothing else is reported. The title's
    // 39.6px is shown as 40px and yet counts as too small, so the limit has to be applied before
    // rounding.
    EXPECT_EQ(issuesOf(report), expected);
}

TEST_F(MeasuringTest, FindsTheWordsOfScriptsWithoutBlanks)
{
    // Each line fits its column, and the words are far narrower still.
    const QString title = R"(<div style="width:%1px"><div data-kesmo-title style="font-size:60px">%2</div></div>)";
    for (const char* text :
         {"すべての習慣を<br>ひとつの場所で", "把所有习惯<br>记录在同一个地方", "บันทึกทุก<br>นิสัยไว้ในที่เดียว"})
        EXPECT_EQ(issuesOf(measure(title.arg(600).arg(text))), QStringList()) << text;

    // A word that is wider than the column is still found, and named alone.
    const QStringList narrow = issuesOf(measure(title.arg(120).arg("ひとつの場所")));
    // The column is 120 - 20 = 100px and a letter about 60px wide, so the three letters need some
    // 180px. The title holds no blank: the word has to be found by the rules of the language,
    // without the letters that follow it.
    EXPECT_EQ(narrow.filter("title word"),
              QStringList("The title word \"ひとつ\" is Npx wide but the title column is 100px, so it breaks in the "
                          "middle. Use a shorter word or a smaller titleSize."));

    // The engine breaks a line between emoji, as between words.
    const QString emoji = QString("🎉").repeated(14);
    const QJsonObject party = measure(title.arg(300).arg(emoji));
    // Fourteen emoji without a blank would be far wider than the 280px column if they were taken
    // for one word.
    EXPECT_EQ(issuesOf(party).filter("title word"), QStringList());
    // Two lines of 280px cannot hold fourteen emoji at 60px, so the title is still reported as cut
    // off.
    EXPECT_TRUE(party["title"]["truncated"].toBool());
}

TEST_F(MeasuringTest, QuotesTheWholeTitleWithWhatThePageHidesPastItsClamp)
{
    // The page hides the lines past the clamp letter by letter.
    const QJsonObject report = measure(R"(<div style="width:300px"><div data-kesmo-title style="font-size:60px">)"
                                       R"(Gesundheits<span data-clamped style="visibility:hidden">übersicht</span>)"
                                       "</div></div>");
    // No blank separates the visible letters from the hidden ones, so both parts are measured as
    // one word, against 300 - 20 = 280px.
    EXPECT_EQ(issuesOf(report).filter("title word"),
              QStringList("The title word \"Gesundheitsübersicht\" is Npx wide but the title column is 280px, so it "
                          "breaks in the middle. Use a shorter word or a smaller titleSize."));
    EXPECT_EQ(report["title"]["text"], "Gesundheitsübersicht");

    // A word that the page hides whole breaks nowhere to be seen.
    const QJsonObject hidden
        = measure(R"(<div style="width:300px"><div data-kesmo-title style="font-size:60px">)"
                  R"(Gesund <span data-clamped style="visibility:hidden">Gesundheitsübersicht</span>)"
                  "</div></div>");
    // Here the blank stands before the hidden part, so the long word lies wholly inside it and
    // must not be reported, though it is as wide as the one above.
    EXPECT_EQ(issuesOf(hidden).filter("title word"), QStringList());
}
