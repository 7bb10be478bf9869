/*
 * Edits, links and deletes an app through its sheet and compares the last update request and the
 * app model with what was entered. The fixture makes one set without an app and one that belongs
 * to the app under test, which is left active, so the sheet opened from the switcher is that
 * app's. Edits count only once Save succeeds, and several tests remove the code folder from the
 * disk for a while to show that a missing folder is not taken for a removed one.
 */
#include "Support/Pictures.h"
#include "support/window/SheetTest.h"

#include <QPainter>

namespace {

const QString updateRoute = "POST /api/tarnel/apps/update";

class EditAppSheet : public SheetTest {
protected:
    // The app's own set is opened last, which makes the app the active one that the switcher
    // edits.
    void SetUp() override
    {
        appId = makeApp("recipes", {{"about", "Dinners"}});
        makeSet();
        set = openSet({"home"}, {"en"}, appId);
    }

    void open()
    {
        ui::rightClick("appSwitcher");
        ui::click("Edit App…");
    }

    void save()
    {
        ui::click("Save");
        ASSERT_TRUE(ui::disappears("Save"));
    }

    /// Green in its middle square, red beside it.
    void chooseWidePicture()
    {
        QImage picture(300, 100, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The painter is a temporary that ends with this statement, so the picture is finished
        // before it is encoded below.
        QPainter(&picture).fillRect(100, 0, 100, 100, Qt::green);
        // The answer must be queued before the click that opens the dialog.
        dialogs.answers.append(writeFile("wide.png", await(pictures::fromImage(picture)).data));
        ui::click("appIcon");
        // The app's initial stands in for a missing icon, so its going shows that the picture has
        // arrived.
        ASSERT_TRUE(ui::disappears({"R", ui::item("appIcon")}));
    }

    QString appId;
    QString set;
};

TEST_F(EditAppSheet, SavesTheEditsOfAnUnlistedAppAndKeepsThemThroughAFailure)
{
    launchSmall();
    open();
    ui::savePicture("edit-app");
    ui::fill("App name", "  ");
    EXPECT_FALSE(ui::isEnabled("Save"));
    ui::type("Suppers ");
    // The last platform stays.
    ui::click("platform:ios");
    // The click on ios changed nothing because it was the only platform. This one adds android,
    // hence both in the request.
    ui::click("platform:android");
    const QString code = offerFolder("suppers");
    ui::click("chooseFolder");
    // A blank description is dropped from the profile, not sent as an empty text.
    ui::fill("Plans cheap, healthy dinners", " ");

    wire().fail(updateRoute, "The disk is full");
    ui::press("Return");
    ASSERT_TRUE(ui::appears("The disk is full"));
    ui::savePicture("edit-app-failed");
    // The folder is stored only with a save that succeeds, so a failed one leaves none behind.
    EXPECT_EQ(app().codeFolder(appId), std::nullopt);

    wire().mend(updateRoute);
    // Nothing is entered again: the sheet still holds every edit from before the failure.
    save();
    EXPECT_EQ(lastBody(updateRoute),
              (QJsonObject{{"appId", appId},
                           {"name", "Suppers"},
                           {"developer", ""},
                           {"profile", R"({"platforms": ["ios", "android"]})"_json}}));
    EXPECT_EQ(app().codeFolder(appId), code);
    EXPECT_TRUE(ui::isShown({"Suppers", ui::item("appSwitcher")}));
}

TEST_F(EditAppSheet, StoresTheMiddleOfAPictureAsTheIconAndRemovesIt)
{
    launchSmall();
    open();
    chooseWidePicture();
    save();
    // A missing icon becomes an empty image, which then fails on its size and not on an empty
    // optional.
    const QImage icon = await(images().image(AppModel::iconURL(app().activeAppSummary()))).value_or(QImage());
    ASSERT_EQ(icon.size(), QSize(512, 512));
    // Of the 300 by 100 picture, the square from x 100 to 199 is kept and scaled up to 512. Green
    // in two opposite corners shows that no red was taken in.
    EXPECT_EQ(icon.pixelColor(0, 0), Qt::green);
    EXPECT_EQ(icon.pixelColor(511, 511), Qt::green);

    open();
    ui::click("Change the icon");
    ui::click("Remove Icon");
    save();
    EXPECT_EQ(app().activeAppSummary()->icon, "");
}

TEST_F(EditAppSheet, ForgetsTheFolderOnlyWhenTheUserRemovesItAndSaves)
{
    const QString code = offerFolder("disk");
    app().setCodeFolder(appId, code);
    launchSmall();
    // The folder is away while the sheet opens and saves, and back before it is looked at again.
    QDir().rmdir(code);
    open();
    save();
    QDir().mkdir(code);

    open();
    ui::savePicture("edit-app-connected");
    EXPECT_GT(ui::item("Remove")->x(), ui::item("disk")->width());
    ui::click("Remove");
    // Esc drops the removal along with the sheet.
    ui::press("Esc");
    EXPECT_EQ(app().codeFolder(appId), code);

    open();
    ui::click("Remove");
    save();
    EXPECT_EQ(app().codeFolder(appId), std::nullopt);
}

TEST_F(EditAppSheet, LinksToTheStoreAndGoesOnWithTheListedApp)
{
    const QString link = store.addApp("123", "Harbor");
    const QString code = offerFolder("disk");
    // The folder was only offered for its path. Its answer would otherwise go to the picture's
    // dialog below.
    dialogs.answers.clear();
    app().setCodeFolder(appId, code);
    QDir().rmdir(code);
    launchSmall();
    open();
    chooseWidePicture();
    // The line break presses Return in the link field, which tries the link and does not save the
    // sheet: no update is sent.
    ui::fill("Paste its link once released", "nonsense\n");
    EXPECT_TRUE(ui::appears("That doesn’t look like an App Store link — expected …/id<number>"));
    EXPECT_TRUE(wire().requests(updateRoute).isEmpty());

    ui::fill("Paste its link once released", link);
    ui::click("Link");
    ASSERT_TRUE(ui::appears("View Listing"));
    EXPECT_FALSE(ui::isShown("sheetError") || ui::isShown("Change the icon"));
    ui::savePicture("edit-app-listed");
    ui::press("Return");
    ASSERT_TRUE(ui::disappears("Save"));
    // The update now goes to the listed app's id with the profile carried over. It holds neither a
    // name nor the picture chosen before linking.
    EXPECT_EQ(lastBody(updateRoute), R"({"appId": "123", "profile": {"platforms": ["ios"], "about": "Dinners"}})"_json);
    QDir().mkdir(code);
    // The folder has moved to the new id too, though it was missing from the disk at the time.
    EXPECT_EQ(app().codeFolder("123"), code);
}

class EditAppSheetOnASilentStore : public EditAppSheet {
protected:
    // Set in the constructor, since SetUp already makes requests with these options.
    EditAppSheetOnASilentStore() { options.lookupLimit = std::chrono::milliseconds(300); }
};

TEST_F(EditAppSheetOnASilentStore, TellsThatTheStoreIsSilentBeforeTheClientGivesUp)
{
    // Else the client's own "timed out" would hide why.
    EXPECT_LT(LocalBackend::Options().lookupLimit, APIClient::standardLimit.value());
    const QString link = store.addApp("123", "Harbor");
    store.server.pause();
    launchSmall();
    open();
    ui::fill("Paste its link once released", link);
    ui::click("Link");
    EXPECT_TRUE(ui::appears("Linking…"));
    ASSERT_TRUE(ui::appears("The App Store didn’t answer."));
    ui::savePicture("edit-app-silent-store");
    // After the failure the link can be tried again, and the app is still the unlisted one.
    EXPECT_TRUE(ui::isEnabled("Link"));
    EXPECT_EQ(app().activeApp(), appId);
}

TEST_F(EditAppSheet, DeletesTheAppWithOrWithoutItsSets)
{
    const QString other = makeApp("Other");
    makeSet({"home"}, {"en"}, other);
    launchSmall();
    open();
    ui::click("Delete App…");
    EXPECT_TRUE(ui::appears("It is removed from the library. Kept sets move to Unassigned. This can’t be undone."));
    ui::savePicture("delete-app");
    // Esc closes the question alone; the sheet below it still offers the deletion.
    ui::press("Esc");
    ui::click("Delete App…");
    ui::click("Delete App, Keep Sets");
    ASSERT_TRUE(ui::disappears("Save"));
    EXPECT_EQ(app().config()->findSet(set)->appId, std::nullopt);

    // The first app is gone, so this opens the sheet of the other one, which has one set.
    open();
    ui::click("Delete App…");
    ui::click("Delete App and 1 Set");
    ASSERT_TRUE(ui::disappears("Save"));
    EXPECT_TRUE(app().apps().isEmpty());
    // Three sets were made. The one kept from the first app and the one that never had an app
    // remain.
    EXPECT_EQ(app().config()->sets.size(), 2);
}

} // namespace
