/*
 * Checks the measuring of a page's texts and the repairs built on it. Plain functions break titles
 * into lines and move or enlarge layers from a report. TextFit::autoFit() goes further: it
 * measures through the client, repairs styles and texts, stores them, and returns the changes it
 * made with a report of what remains. GeneratedPages runs the same fit on new pages. The later
 * tests let the user edit while a measurement is held, and check that the user's value wins in
 * both the editor and the store.
 */
#include "State/Editor/TextFit.h"
#include "State/Editor/BalancedLines.h"
#include "State/Editor/LayerRepairs.h"
#include "State/Editor/TitleNotice.h"
#include "State/Generation/Pages/GeneratedPages.h"
#include "support/TestPictures.h"
#include "support/state/EditorTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AutoFit : public EditorTest {
protected:
    AutoFit() { await(editor.setScreen(testPicture())); }

    void storeBrokenPage()
    {
        storeTexts(
            R"({"home": {"en": {"title": "Plan every meal for your whole family in one calm weekly view"}}})"_json);
        // The near-white title colour sits in home@en, where it would hide a colour set on home,
        // and cannot be read on white. The layer is too small at 14 and hangs over the left edge.
        storeStyles(R"({"home": {"gradFrom": "#ffffff", "gradVia": "#ffffff", "gradTo": "#ffffff", "decor": "none",
            "layers": [{"id": "a", "kind": "text", "text": "Tiny words", "x": 0, "y": 20, "w": 200, "size": 14,
                        "color": "#000000"}]},
            "home@en": {"titleColor": "#fefefe"}})"_json);
    }

    TextFit::Result fit() { return await(TextFit::autoFit(client(), editor, PageTarget::active(app()).value())); }
};

using CutTitleNotice = EditorTest;

TEST_F(CutTitleNotice, GivesOnlyTheAdviceThatCanHelpThatTitle)
{
    // A locale, a title, a title width (0 for the usual one), and what follows the sentence on the lines it needs.
    const std::tuple<QString, QString, int, QString> cases[]{
        {"en", "Track every run and every meal in one place", 0,
         "Shorten it, lower its Size, or break it into %1 lines with Return: the page shows every line that you break "
         "a title into, up to 4."},
        {"de", "毎日の習慣をすべてひとつのアプリで簡単に記録", 0,
         "Shorten it, lower its Size, or break it into %1 lines with Return: the page shows every line that you break "
         "a title into, up to 4."},
        {"ar", "تتبع كل جري وكل وجبة وكل ليلة نوم في مكان واحد", 0,
         "Shorten it, lower its Size, or break it into %1 lines with Return: the page shows every line that you break "
         "a title into, up to 4."},
        // The engine breaks a line between emoji, but a person would not.
        {"en", QString("🎉").repeated(24), 0, "Shorten it or lower its Size."},
        {"de", "Gesundheitsübersichtsverwaltungsprogramm", 0,
         "“\u2068Gesundheitsübersichtsverwaltungsprogramm\u2069” is too long for a line of the title, so it breaks in "
         "the middle. "
         "Shorten "
         "the title or lower its Size."},
        {"ar", "فأسقيناكموها", 120,
         "“\u2068فأسقيناكموها\u2069” is too long for a line of the title, so it breaks in the middle. Shorten the "
         "title or lower "
         "its Size."},
    };
    // The advice goes by the title's text and not by its language: the Japanese title is stored as
    // German and has no spaces, yet it can be broken into lines, while one long word or a row of
    // emoji cannot sensibly be.
    for (const auto& [locale, title, width, advice] : cases) {
        storeTexts(QJsonObject{{"home", QJsonObject{{locale, QJsonObject{{"title", title}}}}}});
        storeStyles(QJsonObject{{"home", QJsonObject{{"titleWidth", width}}}});
        const TextFit::Report report = await(client().textFit(set, "home", app().os(), app().theme(), locale));
        // Without a cut title there is no notice to compare. The case fails and the rest still
        // run, instead of reading an empty optional.
        if (!report.title || !report.title->truncated) {
            ADD_FAILURE() << title.toStdString();
            continue;
        }
        EXPECT_GT(report.title->lines, 2) << title.toStdString();
        const QString needs = QString("The title is cut off with “…”: at size %1 it needs %2 lines, and the page shows "
                                      "2. ")
                                  .arg(std::lround(report.title->fontSize))
                                  .arg(report.title->lines);
        // replace() and not arg(), as some advice has no %1, and arg() warns when it finds no
        // place for its value.
        EXPECT_EQ(TextFit::titleNotice(report),
                  needs + QString(advice).replace("%1", QString::number(report.title->lines)))
            << title.toStdString();
    }
}

TEST_F(CutTitleNotice, ReadsLeftToRightAlsoWhenItOpensWithAWordOfARightToLeftScript)
{
    // A word broken in the middle on the two lines that the page shows, so that no other sentence comes first. As Qt
    // takes the direction of a paragraph from its first letter, the word's would run the sentence backwards: ".is too
    // long for a line of the title".
    const QString word = "والمستشفياتالجامعيةوالمختبراتالوطنية";
    storeTexts(QJsonObject{{"home", QJsonObject{{"ar", QJsonObject{{"title", word}}}}}});
    const QString notice = TextFit::titleNotice(await(client().textFit(set, "home", app().os(), app().theme(), "ar")));
    // Makes sure that the sentence opens with the word; a sentence with an English opening would
    // read left to right in any case and prove nothing.
    ASSERT_TRUE(notice.startsWith(u"“") && notice.contains(word)) << notice.toStdString();
    // The word stands between the isolate characters U+2068 and U+2069, and text between them does
    // not count when the direction of a paragraph is found.
    EXPECT_FALSE(notice.isRightToLeft()) << notice.toStdString();
}

KesmoLayer textLayer(const QString& id)
{
    return {.id = id, .kind = KesmoLayer::Kind::text, .text = id, .x = 100, .y = 100};
}

} // namespace

TEST(BalancedLines, BreaksEvenlyAndNeverInsideAHighlight)
{
    const struct {
        QString title;
        int count;
        QString lines;
    } cases[] = {
        {"Cook *faster than ever* today", 3, "Cook\n*faster than ever*\ntoday"},
        {"abcd x abc", 2, "abcd x\nabc"},
        {"Plan\nyour  week", 1, "Plan your week"},
        {"*All\nof it*", 3, "*All\nof it*"},
        {"Save *time and money", 4, "Save\n*time and money"},
        // A keycap's asterisk opens nothing.
        {"Tap *\uFE0F\u20E3 then go", 2, "Tap *\uFE0F\u20E3\nthen go"},
    };
    // The count is an upper limit: a highlight stays whole, so the fourth title comes back as it
    // was, and an asterisk without a partner protects what follows it, which leaves two lines of
    // the four asked for. With a count of 1, old breaks and double spaces become single spaces.
    for (const auto& each : cases)
        EXPECT_EQ(TextFit::balancedLines(each.title, each.count), each.lines);
}

TEST(LayerRepairs, BringsTextsBackOntoTheCanvasAndLeavesPictures)
{
    QList<KesmoLayer> layers{textLayer("left"), textLayer("wide"), textLayer("edge"), {.id = "picture"}};
    const TextFit::Report report{.layers = {{"left", "text", {-30, 50, 200, 40}, 30},
                                            {"wide", std::nullopt, {-40, 1330, 700, 40}, 30},
                                            {"edge", "text", {0, 50, 621, 40}, 18},
                                            {"picture", "image", {-30, 50, 200, 40}, 0}}};
    EXPECT_THAT(TextFit::keepOnCanvas(layers, report, {621, 1344}),
                ElementsAre("Moved “\u2068left\u2069” back onto the canvas",
                            "Moved “\u2068wide\u2069” back onto the canvas", "Raised “\u2068edge\u2069” to 22px"));
    // The box starts at -30 and has to start at 8, a shift of 38, so x goes from 100 to 138.
    EXPECT_EQ(QPointF(layers[0].x, layers[0].y), QPointF(138, 100));
    // At 700 the text is wider than the canvas, so x stays. Its bottom at 1370 has to come up to
    // 1336, 8 above the edge at 1344, so y falls by 34 to 66.
    EXPECT_EQ(QPointF(layers[1].x, layers[1].y), QPointF(100, 66));
    // A box that spans the canvas exactly is not moved, but its 18px is below the 22px that the
    // repair raises texts to.
    EXPECT_EQ(layers[2].size, 22);
    EXPECT_EQ(layers[3].x, 0);
}

TEST(LayerRepairs, MovesTextsBelowTheTitleWhereThereIsRoom)
{
    QList<KesmoLayer> layers{textLayer("over"), textLayer("touching"), textLayer("tall")};
    const TextFit::Report report{.layers = {{"over", "text", {50, 150, 200, 40}},
                                            {"touching", "text", {50, 200, 200, 40}},
                                            {"tall", "text", {50, 150, 200, 1132}}}};
    // The title ends at 200. The second text starts right there and so does not overlap. The third
    // would reach the canvas's bottom edge if moved to 212, so it has no room and stays.
    EXPECT_THAT(TextFit::moveBelowTitle(layers, report, {40, 100, 500, 100}, {621, 1344}),
                ElementsAre("Moved “\u2068over\u2069” below the title"));
    // Taken as the middle of a text 40 high, 232 puts its top at 212, 12 below the title.
    EXPECT_EQ(layers[0].y, 232);
}

TEST_F(AutoFit, RepairsTheTitleItsColourAndTheLayers)
{
    storeBrokenPage();
    const TextFit::Result result = fit();

    const QJsonValue styles = storedStyles();
    // Size, colour and line count are read back from the store, so the messages are held to what
    // was really saved and not to fixed numbers.
    const QString size = QString::number(styles["home@en"]["titleSize"].toInt());
    const QString color = styles["home"]["titleColor"].toString();
    const QString lines = QString::number(storedTexts()["home"]["en"]["title"].toString().count('\n') + 1);
    EXPECT_THAT(result.changes,
                ElementsAre("Moved “\u2068Tiny words\u2069” back onto the canvas",
                            "Raised “\u2068Tiny words\u2069” to 22px", "Broke the en title into " + lines + " lines",
                            "Title size 66 → " + size + "px in en so it fits",
                            "Title colour → " + color + " so it reads on the background"));
    // The colour is repaired on home for the page as a whole, so the English one has to go, or it
    // would still hide the new one.
    EXPECT_TRUE(styles["home@en"]["titleColor"].isUndefined());
    EXPECT_EQ(styles["home"]["layers"][0]["size"], 22);
    EXPECT_FALSE(result.remaining.value().titleDoesNotFit());
}

TEST_F(AutoFit, RecoloursALayerWhereItsLanguageKeepsIt)
{
    storeStyles(R"({"home": {"gradFrom": "#ffffff", "gradVia": "#ffffff", "gradTo": "#ffffff", "decor": "none"},
        "home@en": {"layers": [{"id": "a", "kind": "text", "text": "Pale", "x": 310, "y": 60, "w": 200, "size": 40,
                                "color": "#fafafa"}]}})"_json);
    const TextFit::Result result = fit();

    const QString color = storedStyles()["home@en"]["layers"][0]["color"].toString();
    EXPECT_THAT(result.changes, ElementsAre("“\u2068Pale\u2069” colour → " + color + " so it reads"));
    EXPECT_THAT(result.remaining.value().issues, IsEmpty());
}

TEST_F(AutoFit, ReportsNoRepairThatWasNotStored)
{
    storeBrokenPage();
    wire().fail("POST /api/styles");
    wire().fail("POST /api/texts");
    const TextFit::Result result = fit();
    // A change counts once it is stored, so refused repairs are not listed. The report must also
    // show the page as it still is, with a title that does not fit.
    EXPECT_THAT(result.changes, IsEmpty());
    EXPECT_TRUE(result.remaining.value().titleDoesNotFit());
}

TEST_F(AutoFit, ChangesNothingWhenItCannotMeasure)
{
    storeBrokenPage();
    wire().fail("GET /api/text-fit");
    // No measurement means no report, and without one the fit has nothing to go by, so it must not
    // send a save.
    EXPECT_FALSE(fit().remaining);
    EXPECT_THAT(wire().requests("POST /api/styles"), IsEmpty());
}

TEST_F(AutoFit, EditsWhileGeneratedPagesAreFittedAndTheRepairsBothStay)
{
    const QString title = "Plan every meal for your whole family in one calm weekly view";
    GeneratedPages generated(app(), editor);
    const QMap<QString, QString> pale{
        {"gradFrom", "#ffffff"}, {"gradVia", "#ffffff"}, {"gradTo", "#ffffff"}, {"titleColor", "#fefefe"}};
    // Both languages get the same long title, so each has a size to repair, and the title is as
    // pale as the background.
    const ScreenResults results{{"home", {.titles = {{"en", title}, {"de", title}}, .background = pale}}};
    // Edits at every step undo repairs in a copy that is behind; an edit at one step is undone by the fit's next save.
    const std::function<bool(int)> editsAt[]
        = {[](int) { return true; }, [](int measurement) { return measurement == 3; }};
    for (const auto& edits : editsAt) {
        const QStringList layers = editAtEachMeasurement(
            [&] { return generated.saveGenerated(results, set, {.direction = StyleDirection::boldText}); }, edits);
        EXPECT_FALSE(layers.isEmpty());
        expectEditsKept(layers);
        EXPECT_LT(editor.resolved("home", "en").titleSize, 84);
        EXPECT_LT(editor.resolved("home", "de").titleSize, 84);
        EXPECT_NE(editor.resolved("home", "en").titleColor, "#fefefe");
        EXPECT_EQ(editor.title(), editor.texts().value()["home"]["en"].title);
        editor.setStyle(StyleField::titleStroke, std::nullopt);
    }
}

TEST_F(AutoFit, TheUsersTitleSizeStandsWheneverItComesAndAtEitherScope)
{
    const struct {
        const char* name;
        StyleScope scope;
        /// How many of the fit's measurements have been answered when the user sets the size.
        int measurements;
    } cases[] = {
        {"just before, for the language", StyleScope::locale, -1},
        {"just before, for every language", StyleScope::all, -1},
        {"while it first measures, for every language", StyleScope::all, 0},
        {"after its first step, for the language", StyleScope::locale, 1},
        {"after its first step, for every language", StyleScope::all, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        storeBrokenPage();
        editor.setStyleScope(each.scope);
        // A negative count sets the size before the fit begins; 0 and more set it below, with the
        // next measurement held.
        if (each.measurements < 0)
            editor.setStyle(StyleField::titleSize, 70);

        auto measurement = wire().hold("GET /api/text-fit");
        auto fitting = TextFit::autoFit(client(), editor, PageTarget::active(app()).value());
        for (int answered = 0; answered < std::max(each.measurements, 0); ++answered) {
            ASSERT_TRUE(eventually([&] { return measurement.isWaiting(); }));
            // The next hold is in place before the old one is released, so the measurement that
            // follows cannot slip through unseen.
            std::exchange(measurement, wire().hold("GET /api/text-fit")).release();
        }
        ASSERT_TRUE(eventually([&] { return measurement.isWaiting(); }));
        if (each.measurements >= 0) {
            // The answer still held was asked for before this edit, so the fit goes on from a
            // measurement that may no longer match the page.
            editor.setStyle(StyleField::titleSize, 70);
            editor.setTitle("Mine");
            await(editor.flushSaves());
        }
        measurement.release();
        const TextFit::Result result = await(std::move(fitting));

        EXPECT_EQ(editor.resolved("home", "en").titleSize, 70);
        const StylesDocument stored = await(client().styles(set));
        EXPECT_EQ(stored, editor.styles());
        // Resolved for English because a size left by the fit on home@en would hide the user's 70
        // on home.
        EXPECT_EQ(ResolvedStyle::resolve(stored, "home", "en").titleSize, 70);
        for (const QString& change : result.changes)
            EXPECT_FALSE(change.startsWith("Title size")) << change.toStdString();
        if (each.measurements >= 0)
            EXPECT_EQ(storedTexts()["home"]["en"]["title"], "Mine");
        editor.setStyleScope(StyleScope::all);
    }
}

TEST_F(AutoFit, AGeneratedPageKeepsATitleSizeThatTheUserSetWhileItsTitlesWereFitted)
{
    const QString title = "Plan every meal for your whole family in one calm weekly view";
    GeneratedPages generated(app(), editor);
    const ScreenResults results{{"home", {.titles = {{"en", title}, {"de", title}}}}};
    for (const StyleScope scope : {StyleScope::all, StyleScope::locale}) {
        SCOPED_TRACE(scope == StyleScope::all ? "for every language" : "for English");
        storeStyles(R"({})"_json);
        editor.setStyleScope(scope);
        // The titles have landed, and the first page is being measured, when the user sets the size.
        auto measurement = wire().hold("GET /api/text-fit");
        auto saving = generated.saveGenerated(results, set, {});
        ASSERT_TRUE(eventually([&] { return measurement.isWaiting(); }));
        editor.setStyle(StyleField::titleSize, 70);
        await(editor.flushSaves());
        measurement.release();
        await(std::move(saving));

        const StylesDocument stored = await(client().styles(set));
        EXPECT_EQ(stored, editor.styles());
        EXPECT_EQ(ResolvedStyle::resolve(stored, "home", "en").titleSize, 70);
        // At the scope of all languages German gets the 70 too; set for English alone, it leaves
        // German to the smaller size that the fit found for the long title.
        if (scope == StyleScope::all)
            EXPECT_EQ(ResolvedStyle::resolve(stored, "home", "de").titleSize, 70);
        else
            EXPECT_LT(ResolvedStyle::resolve(stored, "home", "de").titleSize, 70);
    }
    editor.setStyleScope(StyleScope::all);
}
