/*
 * Checks how colours are parsed, how text contrasts with the gradient beneath it, which colours
 * are proposed instead, and which wordings of a title are objected to. Nothing is drawn: the
 * contrast tests either give worstRatio() a box and a gradient, or change a page made by pageOn()
 * and pass it to contrastIssues(), which returns sentences and colour fixes side by side.
 */
#include "Local/Render/Readability.h"

#include "support/Testing.h"

using namespace Readability;

namespace {

// The title box covers the whole canvas, so the worst place of the entire gradient decides. The
// asterisks mark the word that is drawn in the accent colour.
Page pageOn(const QString& from, const QString& via, const QString& to)
{
    return {.style = {{"gradFrom", from}, {"gradVia", via}, {"gradTo", to}},
            .title = "Plan *less*",
            .titleBox = QRectF(0, 0, 600, 1000),
            .canvas = {600, 1000}};
}

} // namespace

TEST(Readability, ReadsColours)
{
    // Short hex digits are doubled, so #abc is aa, bb, cc, or 170, 187, 204. Alpha is ignored, and
    // a missing hash, a doubled comma or an open bracket is tolerated.
    for (const char* text : {"#abc", " ABC\t", "#aabbcc80", "rgba(170, 187,,204, 0.5)", "rgb(170,187,204"})
        EXPECT_EQ(parse(text), (RGB{170, 187, 204})) << text;
    for (const char* text : {"", "#abcd", "red", "0xaabb", "rgb(1, 2)"})
        EXPECT_FALSE(parse(text)) << text;
}

TEST(Readability, MeasuresAgainstTheGradientWhereTheTextStands)
{
    const RGB white{255, 255, 255};
    const auto ratio = [&](double angle, const QRectF& box) {
        return worstRatio(white, box, {{600, 1000}, angle, {{0, {}}, {0.45, {}}, {1, white}}});
    };
    // At 180 degrees the gradient runs downwards, so the box covers its first 40%, which is all
    // black as black lasts to 45%. At 0 degrees it runs upwards and the same box touches the white
    // end.
    EXPECT_NEAR(ratio(180, {0, 0, 600, 400}), 21, 1e-6);
    EXPECT_NEAR(ratio(0, {0, 0, 600, 400}), 1, 1e-6);
    // The box ends at 435 / 600 = 0.725 of the width, and (0.725 - 0.45) / 0.55 = 0.5 of the way
    // to white.
    EXPECT_NEAR(ratio(90, {0, 0, 435, 10}), 3.977, 1e-3) << "half-way from black to white";
}

TEST(Readability, ReportsTitleAccentAndLayersWithColoursThatPass)
{
    Page page = pageOn("#fff", "#fff", "#fff");
    page.style["titleColor"] = "#EEE";
    page.style["accentColor"] = "#999999";
    // Only the first layer may be reported: it has no colour and counts as white. The others have
    // no text, an unreadable colour, or black, which passes on white. The "%1" in the text must
    // come through the building of the sentence unchanged.
    page.layers
        = {{"a", "100%1", std::nullopt, {0, 0, 9, 9}}, {"b", "", "#fff"}, {"c", "x", "red"}, {"d", "x", "#000"}};

    const Contrast contrast = contrastIssues(page);
    EXPECT_EQ(contrast.fixes, QList<ColorFix>({{"title", "#0B0B0F"}, {"accent", "#919191"}, {"a", "#0B0B0F"}}));
    EXPECT_EQ(contrast.issues.value(1),
              "The accent colour #999999 has 2.8:1 contrast against the background behind it — below the 3:1 needed "
              "to read it. Use a darker/lighter colour (#919191 passes) or change the background there.");
    EXPECT_TRUE(contrast.issues.value(2).startsWith(R"(The text "100%1" (layer a) colour #ffffff has 1.0:1)"));

    page.title = "No highlight";
    // Without asterisks nothing is drawn in the accent colour, so only the fixes of the title and
    // of layer a remain.
    EXPECT_EQ(contrastIssues(page).fixes.size(), 2);
    page.hasBackgroundImage = true;
    // Behind a picture, or with a gradient colour missing, the background is not known, so nothing
    // is claimed about contrast.
    EXPECT_TRUE(contrastIssues(page).issues.isEmpty());
    page.hasBackgroundImage = false;
    page.style.remove("gradVia");
    EXPECT_TRUE(contrastIssues(page).issues.isEmpty());
}

TEST(Readability, ATintPassesAsItIsWritten)
{
    Page page = pageOn("#000", "#000", "#000");
    // Each of these greys has to fail for fixes to have a first entry: even 88 stays just under
    // 3:1 on black.
    for (int grey = 0; grey < 89; ++grey) {
        page.style["accentColor"] = QColor(grey, grey, grey).name();
        // The fix is read back from its text, so the ratio is that of the written colour, after
        // any rounding to whole channels.
        const RGB fix = *parse(contrastIssues(page).fixes.at(0).color);
        EXPECT_GE(worstRatio(fix, *page.titleBox, {page.canvas}), 3) << grey;
    }
}

TEST(Readability, DoesNotClaimThatAFailingColourPasses)
{
    Page page = pageOn("#000", "#888", "#fff");
    page.style["titleColor"] = "#888";
    // The gradient passes through every grey, so any colour meets its own brightness somewhere and
    // none can pass.
    EXPECT_TRUE(contrastIssues(page).issues.at(0).contains("(#0B0B0F comes closest)"));
}

TEST(Readability, ChecksTheWordingOfTitles)
{
    // Asterisks are dropped before words are looked up, so "*Seam*less" is found, while a bare
    // number is no price and "robustly" no filler.
    const std::pair<QString, QStringList> cases[] = {
        {"***", {}},
        {"5 apps, robustly made", {}},
        {"Powerful and *Seam*less", {"filler (seamless, powerful)"}},
        {"Syncs seamlessly", {"filler (seamlessly)"}},
        {"Download *now*!", {"exclamation", "asks people to download"}},
        {"¡Hola", {"exclamation"}},
        {"لماذا؟", {"question"}},
        {"Only 5\u00a0€", {"price"}},
        {"Save $5", {"price"}},
    };
    for (const auto& [title, expected] : cases) {
        const QStringList issues = copyIssues(title);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(issues.size(), expected.size()) << title.toStdString();
        for (qsizetype i = 0; i < issues.size(); ++i)
            EXPECT_TRUE(issues[i].contains(expected[i])) << issues[i].toStdString();
    }
}
