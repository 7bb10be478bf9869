/*
 * Requests composed store pages from the local server and judges them by their pixels, headers and
 * cached files. A test usually posts texts, styles or pictures, asks for the page and then looks
 * for a pure colour, for the extent of the ink or for an exact match with another render. Tests of
 * the cache overwrite its files with magenta, so that a magenta reply came from the cache and any
 * other from a new render. The last tests replace functions of the core script to force file names
 * and failures that it would not give by itself.
 */
#include "Local/PageTest.h"
#include "Local/RenderStages.h"
#include "Support/Files.h"
#include "support/TestPictures.h"

namespace {

class Composite : public PageTest {
protected:
    // The page "up" shows an uploaded picture, so nothing is captured for it, while "home" is
    // first rendered to a capture of its screen and then composed.
    const QString uploaded = "/composite?set=s&page=up&os=ios&theme=light";
    const QString builtin = "/composite?set=s&page=home&os=ios&theme=light";

    /// Overwrites cached files, so that a reply shows whether it came from them or from a new render.
    void spoil(const QStringList& names)
    {
        // With no names nothing would be spoiled, and a later look for magenta would mean nothing.
        // The assertion leaves only this helper: the calling test goes on, but is marked as
        // failed.
        ASSERT_FALSE(names.isEmpty());
        for (const QString& name : names)
            files::write(options.library.output() + u'/' + name, testPicture(Qt::magenta));
    }
};

// The centre of a page lies inside the phone, so this is the colour of its screen.
QColor middleOf(const QImage& page)
{
    return page.pixelColor(page.rect().center());
}

TEST_F(Composite, ShowsTheStoredScreenOnAnOpaquePageOfTheStoresSize)
{
    const std::tuple<QString, QSize> cases[]
        = {{"set=s&page=up&os=ios", {1242, 2688}}, {"set=s&page=drawn&os=android", {1284, 2778}}};
    for (const auto& [query, size] : cases) {
        SCOPED_TRACE(query.toStdString());
        // The picture is one plain colour, so scaling it into the phone leaves that exact colour
        // in the middle.
        upload("/api/screen?" + query, testPicture(Qt::green));
        const QImage page = image("/composite?" + query);
        EXPECT_EQ(page.size(), size);
        EXPECT_FALSE(page.hasAlphaChannel());
        EXPECT_EQ(middleOf(page), QColor(Qt::green));
    }
}

TEST_F(Composite, ACutTitleEndsAtAWholeWordBeforeItsEllipsis)
{
    // A title that its box cuts, and the lines that the page should show of it, broken by hand, aligned to where its
    // lines begin and, left to right, to where they end, where the line leaves room for its "…".
    const std::tuple<QString, QString, QString, QString> cases[]{
        {"th", "left", "บันทึกทุกการวิ่งทุกมื้ออาหารและทุกคืนของการนอนหลับไว้ในที่เดียวที่เรียบง่าย", "บันทึกทุกการวิ่งทุก\nมื้ออาหารและทุก…"},
        {"th", "right", "บันทึกทุกการวิ่งทุกมื้ออาหารและทุกคืนของการนอนหลับไว้ในที่เดียวที่เรียบง่าย", "บันทึกทุกการวิ่งทุก\nมื้ออาหารและทุก…"},
        {"en", "left", "Track every single run and meal in one simple place for all of your days",
         "Track every\nsingle run and…"},
        {"en", "right", "Track every single run and meal in one simple place for all of your days",
         "Track every\nsingle run…"},
        {"ar", "right", "تتبع كل جري وكل وجبة وكل ليلة نوم في مكان واحد بسيط وسهل الاستخدام",
         "تتبع كل جري وكل\nوجبة وكل ليلة…"},
    };
    // Where each row of the title's pure green ink begins and ends.
    const auto inkRows = [&](const QString& locale, const QString& align, const QString& title) {
        // Pure green marks the title, and without decor nothing else near it is drawn in that
        // colour.
        const QJsonObject style{{"titleColor", "#00ff00"}, {"titleAlign", align}, {"decor", "none"}};
        EXPECT_TRUE(post("/api/styles?set=s", QJsonObject{{"drawn", style}}).isSuccess());
        const QJsonObject texts{{"drawn", QJsonObject{{locale, QJsonObject{{"title", title}}}}}};
        EXPECT_TRUE(post("/api/texts?set=s", texts).isSuccess());
        const QImage page = image("/composite?set=s&page=drawn&os=ios&theme=dark&locale=" + locale);
        QList<std::pair<int, int>> rows;
        // The title lies in the top third of the page, so the rows below, with the phone, are left
        // out.
        for (int y = 0; y < page.height() / 3; ++y) {
            // A row without ink gives a null rectangle, whose edges are 0 and -1. It therefore
            // equals another empty row and differs from one with ink, so lines at a different
            // height are noticed too.
            const QRect row = greenLines(page.copy(0, y, page.width(), 1)).value(0);
            rows.append({row.left(), row.right()});
        }
        return rows;
    };
    for (const auto& [locale, align, title, shown] : cases) {
        // The long title and its hand-broken form are drawn with the same style and locale, so the
        // second picture is the reference for the first.
        const QList<std::pair<int, int>> cut = inkRows(locale, align, title);
        const QList<std::pair<int, int>> expected = inkRows(locale, align, shown);
        // Two pixels of play allow for the smoothing of glyph edges.
        const auto differs = [](std::pair<int, int> a, std::pair<int, int> b) {
            return std::abs(a.first - b.first) > 2 || std::abs(a.second - b.second) > 2;
        };
        int different = 0;
        // Both lists have one entry for each row of the same third of a page, so the index is
        // valid in both.
        for (qsizetype row = 0; row < cut.size(); ++row)
            different += differs(cut[row], expected[row]) ? 1 : 0;
        EXPECT_EQ(different, 0) << (align + " " + title).toStdString();
    }
}

TEST_F(Composite, ACutTitleKeepsItsEllipsisInTheColumn)
{
    // Long enough to be cut on either platform, where the last shown line is nearly full, aligned to where its lines
    // begin, centred and aligned to where they end.
    const std::pair<QString, QString> titles[]{
        {"en", "Track every run, every meal and every night of sleep in one simple place"},
        {"th", "บันทึกทุกการวิ่งทุกมื้ออาหารและทุกคืนของการนอนหลับไว้ในที่เดียวที่เรียบง่าย"},
        {"ar", "تتبع كل جري وكل وجبة وكل ليلة نوم في مكان واحد بسيط وسهل الاستخدام"},
    };
    for (const QString os : {"ios", "android"}) {
        for (const auto& [locale, title] : titles) {
            for (const QString& align : {QString("left"), QString("center"), QString("right")}) {
                const QJsonObject style{{"titleColor", "#00ff00"}, {"titleAlign", align}, {"decor", "none"}};
                ASSERT_TRUE(post("/api/styles?set=s", QJsonObject{{"drawn", style}}).isSuccess());
                const QJsonObject texts{{"drawn", QJsonObject{{locale, QJsonObject{{"title", title}}}}}};
                ASSERT_TRUE(post("/api/texts?set=s", texts).isSuccess());
                const QImage page = image("/composite?set=s&page=drawn&theme=dark&os=" + os + "&locale=" + locale);
                // Uniting a null rectangle with another gives the other, so the union starts with
                // the first line found.
                QRect ink;
                for (const QRect& line : greenLines(page.copy(0, 0, page.width(), page.height() / 3)))
                    ink |= line;
                // The column is the page less its gutters of 40 pixels of the canvas.
                const double gutter = 40.0 * page.width() / (os == "ios" ? 621 : 642);
                const std::string described = (os + " " + align + " " + locale).toStdString();
                // Both pages are twice as wide as their canvas, 1242 to 621 and 1284 to 642, so
                // the gutter is 80 pixels and the ink may begin at 78. If no green was found, the
                // left edge stays 0 and this check fails.
                EXPECT_GE(ink.left(), gutter - 2) << described;
                EXPECT_LE(ink.right(), page.width() - gutter + 2) << described;
            }
        }
    }
}

TEST_F(Composite, RendersOnlyTheThumbnailUntilThePngIsAskedFor)
{
    const Response thumbnail = get(uploaded + "&thumb=1");
    EXPECT_EQ(thumbnail.mime, "image/jpeg");
    // The width is brought to 400 and the height follows: 2688 * 400 / 1242 is 865.7, rounded to
    // 866.
    EXPECT_EQ(QImage::fromData(thumbnail.body, "JPEG").size(), QSize(400, 866));
    // One file means that the thumbnail was written without its PNG.
    ASSERT_EQ(cachedFiles().size(), 1);
    const QString name = cachedFiles().first().replace(".thumb.jpg", ".png");
    // The prefix keeps the tags of the thumbnail and the PNG apart, though both come from the same
    // name.
    EXPECT_EQ(thumbnail.headers.value("ETag"), "\"thumb-" + name + '"');

    // A download gives the full PNG even when the thumbnail is asked for in the same address.
    const Response download = get(uploaded + "&thumb=1&dl=1");
    EXPECT_EQ(download.mime, "image/png");
    EXPECT_EQ(download.headers.value("ETag"), '"' + name + '"');
    EXPECT_EQ(download.headers.value("Content-Disposition"), "attachment; filename=\"" + name + '"');
    EXPECT_EQ(files::read(options.library.output() + u'/' + name), download.body);
}

TEST_F(Composite, ReusesRendersAndCapturesUntilAskedForFreshOnes)
{
    const QImage first = image(builtin);
    spoil(cachedFiles().filter("composite-"));
    // Only "fresh=1" asks for a new render; "fresh=true" still gets the spoiled file.
    EXPECT_EQ(get(builtin + "&fresh=true").body, testPicture(Qt::magenta));

    // Now the capture is spoiled as well. The new style needs a new composite, whose magenta
    // middle shows that the phone was read from the cache and not captured again.
    spoil(cachedFiles().filter("-phone.png"));
    post("/api/styles?set=s", R"({"home": {"decor": "none"}})"_json);
    EXPECT_EQ(middleOf(image(builtin)), QColor(Qt::magenta)) << "a new style composes from the old capture";

    // Without the style the page is the first one again, whose cached composite and capture are
    // both magenta. It can equal the first picture only if "fresh=1" renders both anew.
    post("/api/styles?set=s", QJsonObject());
    EXPECT_EQ(image(builtin + "&fresh=1"), first);
    // A JPEG begins with these two bytes, while spoil() writes PNG data whatever the file is
    // called.
    EXPECT_EQ(get(builtin + "&thumb=1").body.left(2), "\xFF\xD8");
}

TEST_F(Composite, TellsHowLongEachStageOfItsRenderTook)
{
    const auto stagesOf = [&](const QString& address) {
        return RenderStages::fromServerTiming(get(address).headers.value("Server-Timing"));
    };
    // A fresh render of a built-in page goes through every stage, so each of them must have taken
    // some time.
    const std::optional<RenderStages> stages = stagesOf(builtin + "&fresh=1");
    ASSERT_TRUE(stages);
    for (const double stage : {stages->script, stages->screen, stages->load, stages->flatten, stages->frame,
                               stages->capture, stages->png, stages->thumbnail, stages->write})
        EXPECT_GT(stage, 0);

    const std::optional<RenderStages> uploadedStages = stagesOf(uploaded + "&thumb=1");
    ASSERT_TRUE(uploadedStages);
    EXPECT_EQ(uploadedStages->screen, 0) << "an uploaded screen is not captured";
    EXPECT_GT(uploadedStages->thumbnail, 0);
    // The same address again is answered from the cache, so there are no stages to report.
    EXPECT_FALSE(stagesOf(uploaded + "&thumb=1")) << "nothing was rendered";
}

TEST_F(Composite, APageIdThatIsUsedAgainShowsItsNewScreen)
{
    const Response before = get(builtin + "&thumb=1");
    // The id stays "home" but now stands for another built-in screen, so a cache that went by the
    // page id alone would return the old thumbnail.
    ASSERT_EQ(post("/api/pages?set=s", R"({"pages": [{"id": "home", "builtinId": "focus"}]})"_json).status, 200);

    const Response after = get(builtin + "&thumb=1");
    EXPECT_EQ(after.status, 200);
    EXPECT_NE(after.body, before.body);
    EXPECT_EQ(get("/api/hero?set=s&page=home&os=ios&theme=light").status, 404) << "only the old screen had a hero";
}

TEST_F(Composite, AReplacedPictureShowsInTheNextRender)
{
    // The first point is the middle of the page of 1242 by 2688, inside the phone; the corner at
    // 2, 2 shows the background. The overlay comes last because it covers that corner and would
    // hide a background set after it.
    const std::tuple<QString, QPoint> cases[] = {{"screen", {621, 1344}}, {"background", {2, 2}}, {"overlay", {2, 2}}};
    QList<QColor> colors{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::black};
    post("/api/styles?set=s", R"({"up": {"decor": "none"}})"_json);
    for (const auto& [route, point] : cases) {
        // The elements of a braced list are evaluated from left to right, so each route takes the
        // next two colours. The second upload replaces the first, and it must show without
        // "fresh=1".
        for (const QColor& color : {colors.takeFirst(), colors.takeFirst()}) {
            upload("/api/" + route + "?set=s&page=up&os=ios", testPicture(color));
            EXPECT_EQ(image(uploaded).pixelColor(point), color) << route.toStdString();
        }
    }
}

TEST_F(Composite, DrawsTheLanguagesOwnLayersFromTheSetsAssets)
{
    const QJsonValue asset = upload("/api/layer-asset?set=s", testPicture(Qt::yellow))["asset"];
    // The page is twice the size of the canvas, so 310, 672 is 620, 1344 on the page, and a layer
    // 100 wide covers the middle pixel at 621, 1344.
    const QJsonObject layer{{"id", "a"}, {"kind", "image"}, {"asset", asset}, {"x", 310}, {"y", 672}, {"w", 100}};
    // The entry "damaged" is no object. It must be passed over without losing the layer after it.
    post("/api/styles?set=s", QJsonObject{{"up@de", QJsonObject{{"layers", QJsonArray{"damaged", layer}}}}});

    EXPECT_EQ(middleOf(image(uploaded + "&locale=de")), QColor(Qt::yellow));
    // The style belongs to "up@de", so the page in the default language stays without the layer.
    EXPECT_NE(middleOf(image(uploaded)), QColor(Qt::yellow));
}

TEST_F(Composite, ATitleThatIsCutOffShowsNothingOfItsHiddenLines)
{
    // Two endings of one title, with letters of the same widths, that lie past the clamp; at a tight line height the
    // ink of the hidden line reaches into the last shown one.
    const std::tuple<QString, QString, QString, QString, double> cases[]{
        {"ja", "毎日の予定をかんたんに管理して予定%1", QString("一").repeated(20), QString("管").repeated(20), 1.1},
        {"hi", "अपनी हर\nआदत को\nएक ही\nजगह पर\n%1", "दर्ज करें", "ठीक ढंग", 0.9},
        {"hi", "अपनी हर आदत को एक ही जगह पर %1 करें", "दर्ज", "ठीक", 1.3},
        {"ar", "سجّل كل *عاداتك* في مكان واحد مع %1 2.0", "Stridely", "Hfjlbdtk", 1.0},
        {"en", "Track\nevery\nhabit\nright\n%1", "Tgypq", "Jfhkb", 0.8},
    };
    for (const auto& [locale, title, hidden, other, lineHeight] : cases) {
        const auto endingIn = [&](const QString& ending) {
            // The ending takes the place of %1, so the two titles differ only in what lies past
            // the clamp.
            const QJsonObject text{{"title", title.arg(ending)}};
            post("/api/texts?set=s", QJsonObject{{"up", QJsonObject{{locale, text}}}});
            const QJsonObject style{{"titleSize", 84}, {"titleLineHeight", lineHeight}};
            post("/api/styles?set=s", QJsonObject{{"up", style}});
            return image(uploaded + "&locale=" + locale);
        };
        // The pictures must match exactly: a single pixel of the hidden line would differ, because
        // the endings have different letters.
        EXPECT_TRUE(endingIn(hidden) == endingIn(other)) << title.arg(hidden).toStdString();
    }
}

TEST_F(Composite, AnEmojiStaysWithinItsLine)
{
    // Keycaps, which are taller than letters, on two lines of a page's title, at its usual and at its tightest line
    // height, and on the page's own colour, so that anything else drawn there is theirs.
    const QString title = "1\uFE0F\u20E3 #\uFE0F\u20E3\n*\uFE0F\u20E3 2\uFE0F\u20E3";
    post("/api/texts?set=s", QJsonObject{{"up", QJsonObject{{"en", QJsonObject{{"title", title}}}}}});
    for (const char* os : {"ios", "android"}) {
        for (const double lineHeight : {1.12, 0.9}) {
            SCOPED_TRACE(std::string(os) + " " + std::to_string(lineHeight));
            // All three colours of the gradient are black, so a pixel brighter than 24 belongs to
            // the title.
            const QJsonObject style{{"titleLineHeight", lineHeight}, {"titleSize", 96},      {"decor", "none"},
                                    {"gradFrom", "#000000"},         {"gradVia", "#000000"}, {"gradTo", "#000000"}};
            post("/api/styles?set=s", QJsonObject{{"up", style}});
            const QImage page = image(QString("/composite?set=s&page=up&theme=light&os=") + os);
            // The rows that hold any ink, in runs, above the phone.
            QList<std::pair<int, int>> runs;
            for (int y = 0; y < page.height() * 0.28; ++y) {
                bool isInk = false;
                for (int x = 0; x < page.width() && !isInk; ++x)
                    isInk = qGray(page.pixel(x, y)) > 24;
                // A row extends the last run if it follows that run directly; after a gap, a new
                // run begins.
                if (isInk && !runs.isEmpty() && runs.last().second == y - 1)
                    runs.last().second = y;
                else if (isInk)
                    runs.append({y, y});
            }
            // Two lines of title must give two runs. Emoji that reached into the other line would
            // join them into one.
            ASSERT_EQ(runs.size(), 2);
            // The pitch is the line height in pixels of the page: at 1.12 it is 96 * 1.12 * 2 =
            // 215.04, so a run may have 216 rows, and at 0.9 it is 172.8, so 173.
            const double pitch = 96 * lineHeight * page.width() / (QString(os) == "ios" ? 621.0 : 642.0);
            for (const auto& [top, bottom] : runs)
                EXPECT_LE(bottom - top + 1, std::ceil(pitch));
        }
    }
}

TEST_F(Composite, AScreenWithoutAHeroIsCapturedOnce)
{
    storeSet("t", {{"second", "Second", "builtin", "insights"}});
    // This screen has a device but no hero, and the function gives HTML for "insights" alone.
    replaceInScript("pageHtml",
                    R"(({builtin}) => builtin === "insights" && "<div id=device style='height:99px'></div>")");
    EXPECT_EQ(get("/composite?set=t&page=second&thumb=1").status, 200);

    // From here on a capture would fail, so the PNG can only be composed from the capture that the
    // thumbnail left behind.
    replaceInScript("pageHtml", "() => null");
    EXPECT_EQ(get("/composite?set=t&page=second").status, 200);
    // A fresh render must capture again, and its failure proves that the replaced script is in
    // use.
    const Response recapture = get("/composite?set=t&page=second&fresh=1");
    EXPECT_EQ(recapture.status, 404);
    EXPECT_EQ(recapture.body, "Unknown page");
}

TEST_F(Composite, ACaptureThatCannotBeReadIsNotCachedAsAnEmptyPhone)
{
    replaceInScript("pagePlan", R"(() => ({captures: {phone: "phone.png"}}))");
    // A folder stands where the capture is expected, so the name exists but cannot be read as a
    // picture.
    files::makeFolder(options.library.output() + "/phone.png");
    EXPECT_EQ(get(builtin).status, 500);
    // Only the folder itself is listed: the failed render left neither a capture nor a composite.
    EXPECT_EQ(cachedFiles(), QStringList{"phone.png"});
}

TEST_F(Composite, APageThatTheSetLacksIsNotFound)
{
    for (const QString route : {"/composite", "/kesmo", "/preview", "/api/text-fit"})
        EXPECT_EQ(get(route + "?set=s&page=gone").body, "Not found") << route.toStdString();
}

TEST_F(Composite, ACacheNameThatLeavesTheFolderTouchesNoFile)
{
    const QString outside = options.library.root + "/outside.png";
    files::write(outside, "outside");

    // Each file name that the plan can give leads out of the cache folder, so each route that uses
    // one must refuse it before it reads or writes.
    replaceInScript("pagePlan", R"(() => {
        const names = {hero: "../outside.png", heroRect: "../outside.png", phone: "../outside.png"};
        return {captures: names, heroCaptures: names, kesmo: "../outside.png"};
    })");
    EXPECT_EQ(get(builtin).status, 400);
    EXPECT_EQ(get("/kesmo?set=s").status, 400);
    EXPECT_EQ(get("/api/hero?set=s").status, 404);

    // An uploaded page needs no capture, so here the name of the composite itself is what gets
    // refused.
    replaceInScript("compositeName", R"(() => "../outside.png")");
    EXPECT_EQ(get(uploaded).status, 400);
    // The refusals alone do not show that nothing was written; the unchanged content does.
    EXPECT_EQ(files::read(outside), "outside");
}

TEST_F(Composite, WithoutNamesFromTheScriptThePageIdNamesTheFiles)
{
    replaceInScript("compositeName", "() => null");
    get(uploaded);
    replaceInScript("pagePlan", "() => null");
    get("/kesmo?set=s");
    // Without a plan the names are built from the ids of the set and the page. The request without
    // a page was for "home", and the composite was stored with its thumbnail.
    EXPECT_EQ(cachedFiles(), (QStringList{"composite-s-up.png", "composite-s-up.thumb.jpg", "s-home.png"}));
}

TEST_F(Composite, TheDeviceScreenIsTheStoredPictureOrACachedRender)
{
    EXPECT_EQ(get("/kesmo?set=s&page=up").body, "No screen uploaded for this page");
    // The bytes are no picture at all, so getting them back unchanged, with their type, shows that
    // a stored screen is passed on without being decoded or rendered, even with "fresh=1".
    upload("/api/screen?set=s&page=up", "stored", "image/webp");
    EXPECT_EQ(get("/kesmo?set=s&page=up&fresh=1").body, "stored");
    EXPECT_EQ(get("/kesmo?set=s&page=up").mime, "image/webp");

    EXPECT_EQ(image("/kesmo?set=s&os=ios").size(), QSize(1179, 2556));
    spoil(cachedFiles());
    // Magenta shows that the render was taken from the cache; the next request makes it anew at
    // full size.
    EXPECT_EQ(get("/kesmo?set=s&os=ios").body, testPicture(Qt::magenta));
    EXPECT_EQ(image("/kesmo?set=s&os=ios&fresh=1").size(), QSize(1179, 2556));
}

} // namespace
