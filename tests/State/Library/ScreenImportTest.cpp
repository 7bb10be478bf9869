/*
 * Checks how dropped files find their pages and how the app then uploads them. The first half
 * calls ScreenImport::plan alone, on files that really exist, and compares short lines of text
 * that name the page and language chosen. The second half goes through importScreens, holding
 * replies back to change the set or platform in the middle of a drop, and reads the stored slots
 * from the server. The returned sentence is checked too, since it tells the user what became of
 * the files.
 */
#include "State/Library/ScreenImport.h"

#include "support/TestPictures.h"
#include "support/state/StateTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class ScreenImportTest : public StateTest {
protected:
    QUrl file(const QString& name, const QByteArray& content = testPicture())
    {
        return QUrl::fromLocalFile(writeFile(name, content));
    }

    /// One line for each file: "name > page language", or "name" alone when it is not used.
    static QStringList planned(const QList<QUrl>& urls)
    {
        // "intro" is built in and so takes no screens, which makes a1, b2 and c3 the only targets.
        // "Home" is also the start of "Home Café", so the longer name has to win where both fit.
        const QList<SetPage> pages{
            {"a1", "Home"}, {"intro", "Intro", PageSource::builtin}, {"b2", "Recipe details"}, {"c3", "Home Café"}};
        // "ca" is listed next to "fr-CA" so that a name ending in "fr-ca" could be misread as
        // Catalan.
        const ScreenImport::Plan plan = ScreenImport::plan(urls, pages, {"en", "de", "ca", "fr-CA", "zh-Hans"});
        QStringList lines;
        // Assigned files come first, in the plan's order, and then the unused ones; the
        // expectations rely on this.
        for (const auto& [url, page, locale] : plan.assignments)
            lines.append(url.fileName() + " > " + page.id + (locale ? " " + *locale : ""));
        for (const QUrl& url : plan.unmatched)
            lines.append(url.fileName());
        return lines;
    }
};

} // namespace

TEST_F(ScreenImportTest, MatchesByNameAndLanguage)
{
    // Case, accents in either Unicode form, leading numbers and additions such as "(final)" do not
    // hinder a match. A language folder outranks the language in the name, so "en/home.de.png" is
    // English. "homemade" must not match "Home" by its beginning; it lands on a1 just as "intro"
    // does, as a leftover taking the first free page. A TIFF is not used at all.
    const std::pair<QString, QString> cases[] = {
        {"B2.JPG", " > b2"},
        {"home cafe\u0301.heic", " > c3"},
        {"home-café-de.png", " > c3 de"},
        {"01 Recipe_Details (final).webp", " > b2"},
        {"home_DE.png", " > a1 de"},
        {"en/home.de.png", " > a1 en"},
        {"ZH-hans/home.png", " > a1 zh-Hans"},
        {"home-fr-ca.png", " > a1 fr-CA"},
        {"homemade.png", " > a1"},
        {"intro.png", " > a1"},
        {"home.tiff", ""},
    };
    // Each file is planned alone, so no earlier case has taken a page. Only the last part of the
    // path is compared, because the lines show file names without folders.
    for (const auto& [name, outcome] : cases)
        EXPECT_THAT(planned({file(name)}), ElementsAre(name.section(u'/', -1) + outcome));
}

TEST_F(ScreenImportTest, LeftoversFillTheFreePagesInNaturalOrder)
{
    // b2 is matched by name first, which leaves a1 and c3. The leftovers are sorted by number and
    // without regard to case, as x2, X9, x10, so x10 finds no page left.
    EXPECT_THAT(planned({file("x10.png"), file("X9.png"), file("b2.png"), file("x2.png")}),
                ElementsAre("b2.png > b2", "x2.png > a1", "X9.png > c3", "x10.png"));
}

TEST_F(ScreenImportTest, OpensAFolderAndTheFoldersInIt)
{
    // The folder and its direct subfolders are read, and "de" gives its file a language. The
    // hidden file is skipped silently, "de/old" lies one level too deep, and the text file is
    // reported as unused.
    for (const char* name : {"home.png", "notes.txt", ".hidden.png", "de/home.png", "de/old/b2.png"})
        file(QString("drop/") + name);
    EXPECT_THAT(planned({QUrl::fromLocalFile(folder.filePath("drop"))}),
                UnorderedElementsAre("home.png > a1", "home.png > a1 de", "notes.txt"));
}

TEST_F(ScreenImportTest, UploadsToTheSetAndPlatformOfTheDrop)
{
    const QString set = openSet({"home", "list"}, {"en", "de"});
    // Stops the upload halfway, so the set and platform can change while the drop is still under
    // way.
    const auto upload = wire().hold("POST /api/screen");
    auto import = app().importScreens({file("home.png"), file("list-de.png")});
    ASSERT_TRUE(eventually([&] { return upload.isWaiting(); }));
    app().setActiveSet("default");
    app().setOs(DeviceOS::ios);
    upload.release();

    EXPECT_EQ(await(std::move(import)), "Added 2 screens for Android");
    // Both screens belong to the set and platform from the moment of the drop, although the app
    // now shows others.
    EXPECT_THAT(await(client().screenSlots(set)),
                UnorderedElementsAre(ScreenSlot{"home", "android"}, ScreenSlot{"list", "android", "de"}));
    // Two screens count as one change, so pictures are rendered anew once for the whole drop.
    EXPECT_EQ(app().renderVersion(), 1);
}

TEST_F(ScreenImportTest, ADropWhileTheNextSetsPagesLoadGoesToThosePages)
{
    const QString first = openSet({"home", "list"});
    const QString second = makeSet({"intro", "detail"});
    // The app has already moved to the second set but does not know its pages yet. With the pages
    // of the first set, "detail.png" would match nothing and end up on "home".
    const auto pages = wire().hold("GET /api/pages");
    app().setActiveSet(second);
    ASSERT_TRUE(eventually([&] { return pages.isWaiting(); }));
    ASSERT_FALSE(app().arePagesLoaded());

    // Finishes while the held reply is still waiting, so the import does not depend on it.
    EXPECT_EQ(await(app().importScreens({file("detail.png")})), "Added 1 screen for Android");
    EXPECT_THAT(await(client().screenSlots(second)), ElementsAre(ScreenSlot{"detail", "android"}));
    EXPECT_THAT(await(client().screenSlots(first)), testing::IsEmpty());
    pages.release();
}

TEST_F(ScreenImportTest, ReportsWhatWasNotImported)
{
    const QString set = openSet();
    // The three files end differently: "home.png" is planned by its name but holds no picture,
    // "list.png" is added, and the text file is never assigned.
    EXPECT_EQ(await(app().importScreens({file("home.png", "no picture"), file("list.png"), file("notes.txt")})),
              "Added 1 screen for Android · 1 failed · 1 not used");
    EXPECT_THAT(await(client().screenSlots(set)), ElementsAre(ScreenSlot{"list", "android"}));
    EXPECT_EQ(await(app().importScreens({file("notes.txt")})), "No images in that drop.");

    await(client().savePages(set, {{"home", "Home", PageSource::html}}));
    // The pages were saved past the app, which has to load them again to learn that none takes a
    // screen.
    await(app().loadPages());
    EXPECT_EQ(await(app().importScreens({file("home.png")})),
              "This set's pages are all built in — add an uploaded page first.");
    // Only the first drop added anything, so the later two leave the version alone.
    EXPECT_EQ(app().renderVersion(), 1);
}

TEST_F(ScreenImportTest, PointsToThePlatformThatHasTheScreens)
{
    const QString set = openSet();
    EXPECT_EQ(await(app().platformWithScreensElsewhere()), std::nullopt);

    // Goes to iOS directly through the client, while the app stays on Android.
    await(client().uploadScreen(set, "list", DeviceOS::ios, {}, ThemeName::dark, testPicture(), "image/png"));
    EXPECT_EQ(await(app().platformWithScreensElsewhere()), DeviceOS::ios);

    // Once the current platform has a screen of its own, there is no reason to point elsewhere.
    await(app().importScreens({file("home.png")}));
    EXPECT_EQ(await(app().platformWithScreensElsewhere()), std::nullopt);
}
