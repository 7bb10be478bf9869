/*
 * Checks that typed titles and in-screen texts reach the store under the right set, page and
 * language. A title shows as typed, is trimmed when it is stored, and stays on show if the store
 * refuses it. The fixture starts with an English title for home and for list.
 */
#include "support/state/EditorTest.h"

namespace {

const QString saveRoute = "POST /api/texts";

class EditorTexts : public EditorTest {
protected:
    EditorTexts()
    {
        storeTexts(
            R"({"home": {"en": {"title": "Home", "subtitle": "Kept"}}, "list": {"en": {"title": "List"}}})"_json);
    }

    QString storedTitle(const QString& page, const QString& locale = "en")
    {
        // A missing page, language or title gives an empty string.
        return storedTexts()[page][locale]["title"].toString();
    }
};

} // namespace

TEST_F(EditorTexts, TypingIsSavedOnceTrimmedAndAnnouncedForAMoment)
{
    editor.setTitle("Cook");
    editor.setTitle("Cook *fast* \n");
    ASSERT_TRUE(eventually([&] { return editor.status().text == "Saved"; }));
    EXPECT_EQ(storedTexts()["home"]["en"], R"({"title": "Cook *fast*", "subtitle": "Kept", "description": ""})"_json);
    EXPECT_EQ(wire().requests(saveRoute).size(), 1);
    // A new title leaves the preview alone, unlike the in-screen texts further down.
    EXPECT_EQ(editor.pictures().previewVersion, 0);
    EXPECT_TRUE(eventually([&] { return editor.status().text.isEmpty(); }));
}

TEST_F(EditorTexts, TypingThatIsTakenBackIsNotStored)
{
    editor.setTitle("Homer");
    // The text is back at the stored title, but Homer may still be pending and has to be
    // withdrawn.
    editor.setTitle("Home");
    EXPECT_EQ(storedTitle("home"), "Home");
}

TEST_F(EditorTexts, LookingAtPagesSavesNothing)
{
    showPage("list");
    EXPECT_EQ(editor.title(), "List");
    showPage("home", "de");
    // German has no title yet; showing an empty one must not count as an edit.
    EXPECT_EQ(editor.title(), "");
    await(editor.flushSaves());
    EXPECT_THAT(wire().requests(saveRoute), testing::IsEmpty());
}

TEST_F(EditorTexts, KeysPressedDuringALoadReachTheRightPage)
{
    editor.setTitle("Home 2");
    app().setActivePage("list");
    // Nothing is awaited in between: the title is List at once, becomes List 2, and then List 23
    // with a space that the store trims and the editor keeps for further typing.
    editor.setTitle(editor.title() + " 2");
    app().bumpRenderVersion();
    editor.setTitle(editor.title() + "3 ");

    EXPECT_EQ(storedTitle("home"), "Home 2");
    EXPECT_EQ(storedTitle("list"), "List 23");
    EXPECT_EQ(editor.title(), "List 23 ");
}

TEST_F(EditorTexts, ATitleForAnotherLanguageSurvivesThePendingSave)
{
    editor.setTitle("Typed");
    await(editor.setTitle("Start", "home", "de"));
    EXPECT_EQ(storedTitle("home"), "Typed");
    EXPECT_EQ(storedTitle("home", "de"), "Start");
}

TEST_F(EditorTexts, AnEditThatCannotBeSavedIsKeptForItsOwnPage)
{
    const QString other = makeSet();
    wire().fail(saveRoute, "Disk full");
    editor.setTitle("Typed");
    await(editor.loadSet());
    EXPECT_EQ(editor.status(), (StatusLine{"Disk full", true}));
    EXPECT_EQ(editor.title(), "Typed");

    showPage("list");
    EXPECT_EQ(editor.title(), "List");
    showSet(other);
    // The refused text stays with its own set.
    EXPECT_EQ(editor.title(), "");
    editor.setTitle("Other");

    wire().mend(saveRoute);
    EXPECT_EQ(storedTitle("home"), "Typed");
    EXPECT_EQ(storedTexts(other)[*app().activePage()]["en"]["title"], "Other");
}

TEST_F(EditorTexts, WhatCouldNotBeStoredStaysOnShowWhileItIsSentAgain)
{
    const QString other = makeSet();
    wire().fail(saveRoute, "Disk full");
    wire().slow(std::chrono::milliseconds(300), saveRoute);
    editor.setTitle("Unsaved");
    await(editor.flushSaves());
    showSet(other);
    showSet(set);
    // The store still holds Home, so this text comes from what the editor kept.
    EXPECT_EQ(editor.title(), "Unsaved");

    wire().mend(saveRoute);
    await(editor.setTitle("Später", "home", "de"));
    EXPECT_EQ(storedTitle("home"), "Unsaved");
    EXPECT_EQ(storedTitle("home", "de"), "Später");
}

TEST_F(EditorTexts, InScreenTextsStoreOnlyWhatDiffersAndReloadThePreview)
{
    const QString key = showBuiltinPage();
    editor.setScreenValue(key, "Changed");
    EXPECT_EQ(storedTexts()["home"]["en"]["screen"], QJsonObject({{key, "Changed"}}));
    EXPECT_EQ(editor.pictures().previewVersion, 1);
    await(editor.loadPage());
    EXPECT_EQ(editor.screenValues()[key], "Changed");

    editor.resetScreenTexts();
    // With nothing left that differs, the screen object goes altogether.
    EXPECT_TRUE(storedTexts()["home"]["en"]["screen"].isUndefined());
    EXPECT_EQ(editor.pictures().previewVersion, 2);
}
