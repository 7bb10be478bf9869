/*
 * Finds, adds, switches and removes a set's languages through the strip, and checks the toggle
 * that decides whether styles apply to one language or to all. Each test opens a set with given
 * languages in the editor, acts on the strip, and then waits for the active language to change.
 * The codes are read from the app model, so they show what the set really holds.
 */
#include "State/Editor/EditorModel.h"
#include "support/window/WindowTest.h"

using testing::ElementsAre;

namespace {

class LanguageStrip : public WindowTest {
protected:
    void launchInEditor(const QStringList& locales)
    {
        openSet({"home"}, locales);
        launch();
        ui::click("Editor");
    }

    QStringList codes() { return codesOf(app().activeSetLocales()); }
};

TEST_F(LanguageStrip, SearchesAddsSwitchesAndRemoves)
{
    launchInEditor({"en"});
    EXPECT_TRUE(ui::appears("1 language"));
    ui::click("languageStrip");
    ui::savePicture("language-strip");
    // The only language of a set cannot be removed.
    ui::rightClick("language:en");
    EXPECT_FALSE(ui::isEnabled("Remove from Set"));
    ui::press("Esc");

    // A name matches anywhere, a code only at its start; the set's own languages always stay.
    ui::fill("Search languages", " ERMA ");
    EXPECT_TRUE(ui::isShown("language:de") && ui::isShown("language:en") && !ui::isShown("language:fr"));
    // These letters stand inside the code zh-Hant but not at its start, so nothing is offered. The
    // next search, zh-h, is its start, in whatever case.
    ui::fill("Search languages", "hant");
    EXPECT_FALSE(ui::isShown("Add a language"));
    ui::fill("Search languages", "zh-h");
    ui::click("language:zh-Hant");
    EXPECT_TRUE(ui::disappears("In this set"));
    ASSERT_TRUE(eventually([&] { return app().activeLocale() == "zh-Hant"; }));
    EXPECT_THAT(codes(), ElementsAre("en", "zh-Hant"));

    ui::click("languageStrip");
    EXPECT_TRUE(ui::appears("language:fr"));
    ui::click("language:en");
    EXPECT_EQ(app().activeLocale(), "en");

    ui::click("languageStrip");
    ui::rightClick("language:en");
    ui::click("Remove from Set");
    // Removing the active language moves on to one that is left, and the list stays open.
    ASSERT_TRUE(eventually([&] { return app().activeLocale() == "zh-Hant"; }));
    EXPECT_THAT(codes(), ElementsAre("zh-Hant"));
    EXPECT_TRUE(ui::isShown("In this set"));
}

TEST_F(LanguageStrip, ReturnAddsTheFirstLanguageFound)
{
    launchInEditor({"en"});
    ui::click("languageStrip");
    ui::press("Return");
    // Return with an empty search must add nothing. Settling first gives a wrong addition the time
    // to close the list.
    ui::settle();
    EXPECT_TRUE(ui::isShown("In this set"));

    // This matches the language's own name, Deutsch; its code is only de.
    ui::fill("Search languages", "deu");
    ui::press("Return");
    EXPECT_TRUE(ui::disappears("In this set"));
    ASSERT_TRUE(eventually([&] { return app().activeLocale() == "de"; }));
    EXPECT_THAT(codes(), ElementsAre("en", "de"));
}

TEST_F(LanguageStrip, ReportsAFailedSaveAndKeepsTheLanguage)
{
    launchInEditor({"en"});
    wire().fail("PATCH /api/sets", "The disk is full");
    ui::click("languageStrip");
    ui::click("language:de");
    EXPECT_TRUE(ui::appears("Couldn’t add the language"));
    EXPECT_TRUE(ui::isShown("The disk is full"));
    ui::click("OK");
    // The language that could not be saved does not become active.
    EXPECT_EQ(app().activeLocale(), "en");
}

TEST_F(LanguageStrip, ScopeToggleFollowsTheLanguageAndNeedsTwoOfThem)
{
    launchInEditor({"en", "de"});
    ui::click("Design");
    EXPECT_TRUE(ui::appears("Turn off to style English on its own"));
    // The toggle is on while styles apply to all languages, so one click narrows them to the
    // language on show.
    ui::click("languageScope");
    EXPECT_EQ(editor().styleScope(), StyleScope::locale);
    app().setActiveLocale("de");
    EXPECT_TRUE(ui::appears("Style for Deutsch only"));
    ui::savePicture("language-scope");

    editor().setStyleScope(StyleScope::all);
    EXPECT_TRUE(ui::item("languageScope")->property("checked").toBool());
    // With a single language left, there is nothing to tell apart and the toggle goes.
    await(app().setLocales(app().activeSet(), {"de"}));
    EXPECT_TRUE(ui::disappears("languageScope"));
}

} // namespace
