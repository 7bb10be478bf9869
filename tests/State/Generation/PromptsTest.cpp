/*
 * Checks the prompts at the places where values are put into fixed wording, and two choices made
 * beside them: a screenshot's role by its place in the listing, and the suggested style. The
 * prompt tests build a brief or a page and hand the finished text to expectInOrder with passages
 * in their expected order. Those passages include line breaks, so a lost blank line fails like a
 * lost word.
 */
#include "State/Generation/Prompts.h"

#include "State/Generation/CopyRules.h"
#include "support/Testing.h"

namespace {

// The search resumes at the start of the last match, so neighbouring passages may overlap, but one
// that stands further up is not found. For a missing passage indexOf gives -1; ASSERT_GE then
// leaves this helper alone, and the calling test carries on.
void expectInOrder(const QString& prompt, const QStringList& passages)
{
    qsizetype position = 0;
    for (const QString& passage : passages) {
        position = prompt.indexOf(passage, position);
        ASSERT_GE(position, 0) << passage.toStdString() << "\nis missing from\n" << prompt.toStdString();
    }
    EXPECT_TRUE(prompt.endsWith(CopyRules::cssToAvoid()));
}

TEST(Prompts, EachPlaceInAListingHasItsRole)
{
    const auto roles = [](int total) {
        QStringList names;
        for (int position = 0; position < total; ++position)
            names += CopyRules::role(position, total).section(" — ", 0, 0);
        return names.join(", ");
    };
    EXPECT_EQ(roles(1), "the hero");
    // A closer needs at least four screenshots: of three, the last is still a feature. With five,
    // trust takes the place before the closer.
    EXPECT_EQ(roles(3), "the hero (1 of 3), the differentiator (2 of 3), a feature (3 of 3)");
    EXPECT_EQ(roles(4), "the hero (1 of 4), the differentiator (2 of 4), a feature (3 of 4), the closer (4 of 4)");
    EXPECT_TRUE(roles(5).endsWith("a feature (3 of 5), trust (4 of 5), the closer (5 of 5)"));
}

TEST(Prompts, AScreenPromptCarriesTheBriefAsItWasTyped)
{
    // The name holds two things that look like placeholders. Filling a template in several passes
    // could replace them, as chained QString::arg calls do with %1. Who is given first, yet the
    // prompt is expected to list Category before it.
    const SetBrief brief{.appName = "{{name}} %1",
                         .platforms = {DeviceOS::ios, DeviceOS::android},
                         .appearances = {ThemeName::dark},
                         .locales = {"en", "de"},
                         .profile = {{"Who", "Cooks"}, {"Category", "Food"}},
                         .direction = StyleDirection::socialProof,
                         .rating = "4.8",
                         .review = "Lovely"};
    expectInOrder(
        prompts::screen(brief, {"home", "Home", "The start.", "Home.kt"}, "the hero"),
        {R"(screenshot for "{{name}} %1", whose)",
         "The screen: Home — The start. Its view is Home.kt.\nPage id \"home\". Platforms: "
         "ios (393x852 CSS px) and android (412x915 CSS px)\n        APPEARANCE: the app has only a dark mode"
         " — draw that..\nWhat the owner said about the app:\n- Category: Food\n- Who: Cooks\n\n\n\nDIRECTION",
         "numbers: rating 4.8 stars. Review: \"Lovely\" Make ONE", "\n\nEXACTLY LIKE THE APP",
         "This screenshot is the hero; write", "\n\nCOPY — how", R"({"titles":{"en":"…","de":"…"},)",
         R"("screens":{"ios":"<!doctype html>…","android":"<!doctype html>…"},)"});
}

TEST(Prompts, AnUpdatePromptListsSlotsAndComponents)
{
    const UpdatePage page{.id = "home",
                          .name = "Home",
                          .screenSlots = {{DeviceOS::ios}, {DeviceOS::android, "de", ThemeName::dark}},
                          .components = {{"a.png", "/tmp/a.png", {150, 60}}}};
    expectInOrder(prompts::update("Sprout", "launch", page),
                  {"The screen: Home. ", "page id \"home\".\n\n\nChange as LITTLE",
                   "Be quick — this one screen only.\nEX",
                   "no others:\n- os \"ios\", no locale — shared by every language\n- os \"android\", locale \"de\" — "
                   "in the app's de strings, appearance \"dark\" — the app in dark mode\n3. These",
                   "in it.\n- a.png: Read /tmp/a.png, then redraw it at width 150, height 60\n\nReply with ONLY"});
}

TEST(Prompts, TheSuggestedDirectionFollowsTheMoodAndThenTheStickers)
{
    const QList<StickerAsset> art{{"Basil", "/basil.png"}};
    // A known mood decides first: bold wins although stickers are suggested and present. Otherwise
    // stickers need both the art and the suggestion. Playful with a capital is no known mood, and
    // having no art it ends at minimal.
    const std::pair<AppDesign, StyleDirection> cases[]{
        {{.mood = "playful"}, StyleDirection::playful},
        {{.mood = "bold", .stickerAssets = art, .suggestsStickers = true}, StyleDirection::boldText},
        {{.mood = "premium"}, StyleDirection::callouts},
        {{.mood = "Playful", .suggestsStickers = true}, StyleDirection::minimal},
        {{.stickerAssets = art}, StyleDirection::minimal},
        {{.stickerAssets = art, .suggestsStickers = true}, StyleDirection::minimalStickers},
    };
    for (const auto& [design, direction] : cases)
        EXPECT_EQ(rawValue(suggestedDirection(design)), rawValue(direction));
}

} // namespace
