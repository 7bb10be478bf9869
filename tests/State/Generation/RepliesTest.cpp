/*
 * Feeds replies as an AI might write them, with prose around the JSON, wrong types and paths that
 * lead elsewhere, to the parsers and checks what is kept. The fixture lays out a small source
 * folder beside a folder the job must not read. JobFolders decides which paths are readable, and
 * the parsers for designs, results and inlined assets are given it, so a refused path drops out of
 * their output too.
 */
#include "State/Generation/JobFolders.h"
#include "State/Generation/Replies/Discovery.h"
#include "State/Generation/Replies/ReplyHtml.h"
#include "State/Generation/Replies/ScreenResult.h"
#include "Support/Files.h"
#include "support/Testing.h"

using testing::ElementsAre;

namespace {

class RepliesTest : public testing::Test {
protected:
    // Each file holds its own base name, so logo.png contains "logo" and can be recognised once
    // encoded. The name app-secrets begins with app, which a plain comparison of path beginnings
    // would take for the source folder. The link lies inside that folder, but its target does not.
    RepliesTest()
    {
        for (const char* name : {"app/logo.png", "app/dark.WOFF2", "app/notes.txt", "app-secrets/key.png"}) {
            files::makeFolder(QFileInfo(root.filePath(name)).path());
            files::write(root.filePath(name), QFileInfo(name).baseName().toUtf8());
        }
        QFile::link(root.filePath("app-secrets/key.png"), root.filePath("app/link.png"));
    }

    // Has to stay the first member: the initialisers of the two below use it, and members are
    // initialised in the order of declaration. The canonical path is taken of the root, as the
    // logo is not written until the constructor's body runs and canonicalFilePath is empty for a
    // missing file.
    QTemporaryDir root;
    const JobFolders folders{.source = root.filePath("app"), .setId = "launch"};
    const QString logo = QFileInfo(root.path()).canonicalFilePath() + "/app/logo.png";
};

QStringList idsOf(const QList<FoundScreen>& screens)
{
    QStringList ids;
    for (const FoundScreen& screen : screens)
        ids.append(screen.id);
    return ids;
}

TEST_F(RepliesTest, OnlyRegularFilesInTheJobsFoldersAreReadable)
{
    EXPECT_EQ(folders.readable("logo.png"), logo);
    EXPECT_EQ(folders.readable(logo), logo);
    // The folder must exist first, as putPicture gives nothing for one that is missing.
    files::makeFolder(folders.review());
    EXPECT_TRUE(folders.readable(*putPicture(folders.review(), "home.png", "x")));

    for (const QString& path : QStringList{"../app-secrets/key.png", root.filePath("app-secrets/key.png"), "link.png",
                                           "/dev/zero", ".", "", "missing.png"})
        EXPECT_EQ(folders.readable(path), std::nullopt) << path.toStdString();

    EXPECT_EQ(putPicture(folders.review(), "../home.png", "x"), std::nullopt);
    EXPECT_EQ(putPicture(root.filePath("nowhere"), "home.png", "x"), std::nullopt);
    EXPECT_THROW(JobFolders::update("x/../../y"), Error);
}

TEST_F(RepliesTest, ScreensGetUniqueIdsWhateverSurroundsThem)
{
    // The first two ids both become home, so the second turns into home-2. A number is no id, so
    // the third uses its name, finds home and home-2 taken and ends as home-2-2. An id without
    // letters or digits becomes screen, and the entry without a name is dropped.
    const QString items = R"([{"id": "Home", "name": "A"}, {"id": "home", "name": "B"}, {"id": 1, "name": "Home"},
        {"name": "Settings & Privacy!"}, {"id": "../..", "name": "C"}, {"id": "nameless"}])";
    for (const QString& reply : QStringList{"Here:\n```json\n{\"screens\": " + items + "}\n```", "Found " + items}) {
        EXPECT_THAT(idsOf(discovery::parseScreens(reply)),
                    ElementsAre("home", "home-2", "home-2-2", "settings-privacy", "screen"));
    }
}

TEST_F(RepliesTest, AtMostFiveScreensAreChosenAtFirst)
{
    QList<FoundScreen> screens;
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"})
        screens.append({.id = id});
    EXPECT_EQ(discovery::firstChoice(screens), (QSet<QString>{"a", "b", "c", "d", "e"}));
    // One recommendation replaces the first five altogether, even from the last place.
    screens.last().recommended = true;
    EXPECT_EQ(discovery::firstChoice(screens), QSet<QString>{"g"});
}

TEST_F(RepliesTest, DesignAndSupportFallBackFieldByField)
{
    // With iOS refused and no other platform named, iOS comes back, whereas light may stay off
    // because dark is on. An unknown background or font gets its fallback, while bad colours and
    // sticker files are dropped one by one.
    const QString reply = R"({"support": {"ios": false, "light": false, "dark": true},
        "design": {"background": "Solid", "font": "OpenRunde", "colors": ["#fff", "red"], "stickers": true,
                   "stickerAssets": [{"path": "logo.png"}, {"path": "notes.txt"}, {"path": "link.png"}, 7]}})";
    EXPECT_EQ(discovery::parseDesign(reply, folders),
              (AppDesign{.background = "gradient",
                         .colors = {"#fff"},
                         .font = "nunito",
                         .stickerAssets = {{"logo.png", logo}},
                         .suggestsStickers = true}));
    EXPECT_EQ(discovery::parseSupport(reply), (AppSupport{.ios = true, .light = false, .dark = true}));
    EXPECT_EQ(discovery::parseDesign(R"({"design": []})", folders), std::nullopt);
}

TEST_F(RepliesTest, AResultKeepsWhatHasTheRightType)
{
    // One null title discards the whole map, but a bad phone value costs its own entry alone: "80"
    // is read as 80 and "big" is left out. A title size given as text is not converted. The
    // readable sticker also becomes a layer, after those listed.
    const QJsonValue reply = R"({"titles": {"en": "Hi", "de": null}, "background": {"gradAngle": 135},
        "phone": {"x": 120, "y": "80", "scale": "big"}, "titleSize": "64",
        "layers": [{"text": "Hi"}, {"text": "", "asset": "a.png"}, {"name": "Nothing"}],
        "stickers": [{"path": "logo.png", "x": 40}, {"path": "link.png"}]})"_json;
    const ScreenResult result = parseResult(reply.toObject(), folders);

    EXPECT_TRUE(result.titles.isEmpty());
    EXPECT_EQ(result.background["gradAngle"], "135");
    EXPECT_EQ(result.phone, (QMap<QString, double>{{"x", 120}, {"y", 80}}));
    EXPECT_EQ(result.titleSize, std::nullopt);
    EXPECT_THAT(result.stickers, ElementsAre(logo));
    EXPECT_THAT(result.layers,
                ElementsAre(LayerPlacement{.text = "Hi", .size = 44}, LayerPlacement{.asset = "a.png"},
                            LayerPlacement{.path = logo, .x = 40}));
}

TEST_F(RepliesTest, DocumentsGetTheirAssetsAndAppearance)
{
    // One asset name begins another: replacing asset:logo first everywhere would spoil
    // asset:logo-dark. The type is found despite the capitals in WOFF2, and a reference to an
    // unreadable file stays as it was written.
    const QJsonObject assets{{"logo", logo}, {"logo-dark", "dark.WOFF2"}, {"key", "../app-secrets/key.png"}};
    EXPECT_EQ(replyHtml::inlineAssets("asset:logo asset:logo-dark asset:key", assets, folders),
              "data:image/png;base64,bG9nbw== data:font/woff2;base64,ZGFyaw== asset:key");

    EXPECT_EQ(replyHtml::themed("<HTML class=a>", ThemeName::dark), R"(<html data-theme="dark" class=a>)");
    EXPECT_EQ(replyHtml::themed("<p>", ThemeName::light), R"(<html data-theme="light"><p></html>)");
}

} // namespace
