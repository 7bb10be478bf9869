/*
 * Holds the live canvas page against the picture that the app exports, by patches of colour and by
 * the edges of boxes, and checks how the page takes stored values, pictures from outside the
 * editor and the loss of its process. Tests store their pictures and open a page through the
 * fixture, then poll with eventually, because the page draws in its own time. Where an export is
 * compared, flushSaves comes first: the export is fetched through the client and has to include
 * the latest edits.
 */
#include "Support/Pictures.h"
#include "Views/Canvas/Editing/CanvasGeometry.h"
#include "support/TestPictures.h"
#include "support/window/CanvasTest.h"

#include <csignal>

namespace {

class Preview : public CanvasTest {
protected:
    /// The upright rectangle around a box, in composite pixels.
    QRectF boundsOf(const CanvasBox& box)
    {
        // The left factor applies first: the box is drawn around the origin, placed by its frame,
        // then divided by the scale. At scale 0.5, a point shown at 100 becomes 200. mapRect
        // returns upright bounds, so a box of 200 by 100 under a quarter turn measures 100 by 200.
        const QTransform toComposite = canvasGeometry::frameOf(box) * QTransform::fromScale(1 / scale(), 1 / scale());
        return toComposite.mapRect(QRectF(-box.w / 2, -box.h / 2, box.w, box.h));
    }

    /// The box report leaves the phone's tilt out, so the page itself is asked.
    QRectF phoneBounds()
    {
        // The browser's rectangle already includes every transform, tilt too. toJSON turns it into
        // a plain object whose fields can be read by name.
        const QVariantMap box = evaluate("document.getElementById('phone').getBoundingClientRect().toJSON()").toMap();
        const auto length = [&](const char* name) { return box[name].toDouble() / scale(); };
        return {length("x"), length("y"), length("width"), length("height")};
    }

    /// The largest difference in colour between two matching patches of the canvas and the export, each about as large
    /// as a letter of the title. The frame's round corners are left out.
    int differenceFrom(const QImage& exported)
    {
        // Both pictures shrink to the same 18 by 39 pixels whatever their size, so pixel (x, y) of
        // one matches pixel (x, y) of the other. Smooth scaling averages, which evens out small
        // differences at the edges of letters.
        const auto patches
            = [](const QImage& image) { return image.scaled(18, 39, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); };
        const QImage a = patches(canvasPicture());
        const QImage b = patches(exported);
        int largest = 0;
        // With two rows and one column left out on each side, y runs from 2 to 36 and x from 1 to
        // 16: 560 patches.
        for (int y = 2; y < a.height() - 2; ++y) {
            for (int x = 1; x < a.width() - 1; ++x) {
                // The channels are compared one by one, so a shift in one isn't averaged away:
                // (200, 100, 50) against (190, 130, 50) counts as 30.
                for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
                    largest = std::max(largest,
                                       std::abs((a.pixelColor(x, y).*channel)() - (b.pixelColor(x, y).*channel)()));
            }
        }
        return largest;
    }

    void expectAgreement()
    {
        // The export and the report are asked of the backend, so waiting edits have to arrive
        // there first.
        await(editor().flushSaves());
        // Needs an active page. It is read anew on each call, as the caller changes platform and
        // locale in between.
        const PageTarget page = *PageTarget::active(app());
        const QImage exported = QImage::fromData(await(client().downloadImage(page.freshRenderUrl(0))));
        // A word on another line, or a layer on the wrong side, changes whole patches.
        int difference = 0;
        // Each try stores its result, so a failure prints the last difference; 23 passes and 24
        // doesn't. A failed ASSERT leaves only this method, and the caller's loop goes on with the
        // next locale.
        ASSERT_TRUE(eventually([&] { return (difference = differenceFrom(exported)) < 24; })) << difference;

        const TextFit::Report report = await(client().textFit(set, page.page, page.os, page.theme, page.locale));
        expectNear(boundsOf(boxOf(CanvasSelection::title())), report.title->box, "title");
        expectNear(phoneBounds(), report.phone, "phone");
        // The loop below checks only what the report lists, so a missing layer would pass unseen
        // without this count. Two is the number that the calling test stores.
        ASSERT_EQ(report.layers.size(), 2);
        for (const TextFit::Report::Layer& layer : report.layers)
            expectNear(boundsOf(boxOf(CanvasSelection::layer(layer.id))), layer.box, layer.id);
    }

    static void expectNear(const QRectF& shown, const std::optional<TextFit::Report::Box>& box, const QString& name)
    {
        // A missing box throws here instead of being compared as an empty rectangle.
        const QRectF exported = TextFit::rectangle(box).value();
        // Comparing four edges covers position and size: boxes at 10 with widths of 100 and 103
        // agree on the left, but their right edges, 110 and 113, are more than 2 apart.
        for (const auto edge : {&QRectF::left, &QRectF::top, &QRectF::right, &QRectF::bottom})
            EXPECT_NEAR((shown.*edge)(), (exported.*edge)(), 2) << name.toStdString();
    }
};

TEST_F(Preview, AgreesWithTheExportOnBothPlatformsAndInScriptsOfEveryKind)
{
    const QMap<QString, QString> titles{{"ar", "خطط لأسبوعك *المثالي* الآن"},
                                        {"ja", "*すべてのランを*記録"},
                                        {"ko", "매일 밤 수면 패턴을 기록하세요"},
                                        {"zh-Hans", "把所有习惯记录在同一个地方"},
                                        {"th", "บันทึกทุกนิสัยไว้ในที่เดียว"}};
    await(client().updateSet(set, {.locales = QStringList{"en"} + titles.keys()}));
    // The phone turns about all three axes, so its bounds agree only if both sides apply the same
    // tilt.
    QJsonObject style
        = R"({"phoneRotateX": 8, "phoneRotateY": -18, "phoneRotateZ": 6, "phoneScale": 0.9})"_json.toObject();
    const QString asset = await(client().uploadLayerAsset(set, testPicture(Qt::red, {60, 40}), "image/png"));
    // The layers turn in opposite directions, and one is sent behind. Their ids are what
    // expectAgreement uses to find the same layer on the canvas.
    style["layers"] = KesmoLayer::json({
        {.id = "behind", .asset = asset, .x = 110, .y = 700, .w = 200, .rotate = -12, .front = false, .sticker = true},
        {.id = "before",
         .kind = KesmoLayer::Kind::text,
         .text = "Words that *wrap* onto more lines",
         .x = 380,
         .y = 1050,
         .w = 330,
         .rotate = 7},
    });
    open("Plan your *perfect* week", style);
    for (const auto& [locale, title] : titles.asKeyValueRange())
        await(editor().setTitle(title, "home", locale));

    // iOS runs through all six locales and Android through two, which makes eight comparisons on
    // one opened page.
    for (const DeviceOS os : {DeviceOS::ios, DeviceOS::android}) {
        // In scripts without blanks the title breaks between two words, not where the line is full.
        for (const QString& locale :
             os == DeviceOS::ios ? QStringList{"en"} + titles.keys() : QStringList{"en", "ar"}) {
            // Adds platform and locale to each failure reported from inside expectAgreement.
            SCOPED_TRACE(rawValue(os).toStdString() + " " + locale.toStdString());
            app().setOs(os);
            app().setActiveLocale(locale);
            expectAgreement();
        }
    }
}

TEST_F(Preview, AKoreanTitleBreaksOnlyBetweenItsWords)
{
    const QString title = "매일 밤 수면 패턴을 기록하고 분석하세요";
    await(client().updateSet(set, {.locales = QStringList{"en", "ko"}}));
    open("Sleep", R"({"titleSize": 96})"_json);
    await(editor().setTitle(title, "home", "ko"));
    app().setActiveLocale("ko");

    const QStringList words = title.split(' ');
    QList<CanvasRects::TitleLine> lines;
    // The English title is a single word, so waiting for a third line also waits for the Korean
    // title to be laid out.
    ASSERT_TRUE(eventually([&] { return (lines = editor().rects().titleLines).size() > 2; }));
    qsizetype word = 0;
    for (const CanvasRects::TitleLine& line : lines) {
        for (const QString& part : line.text.split(' ', Qt::SkipEmptyParts)) {
            // Guards the index below. A word cut in two would give seven parts for six words, and
            // the seventh stops here.
            ASSERT_LT(word, words.size());
            EXPECT_EQ(part, words[word++]) << line.text.toStdString();
        }
    }
    // Catches words missing at the end, which the loop can't notice.
    EXPECT_EQ(word, words.size());
}

TEST_F(Preview, NoStoredValueAddsAnAttributeARuleOrAnElement)
{
    // Each piece would leave a trace if it were read as code: the semicolon starts an outline
    // rule, the quotes end an attribute and add another, and the angle bracket opens a new
    // element.
    const QString attack = R"(red;outline:9px solid"' data-added="1"><img data-added src=x>)";
    QJsonObject style;
    for (const char* key : {"titleColor", "accentColor", "titleAlign", "titleFont", "gradFrom", "bgPatternColor"})
        style[key] = attack;
    style["layers"] = KesmoLayer::json({
        {.id = attack, .kind = KesmoLayer::Kind::text, .text = attack, .w = 300, .color = attack, .align = attack},
        {.id = "picture", .asset = attack, .w = 100},
    });
    open("*" + attack + "*", style);
    boxOf(CanvasSelection::layer(attack));
    // The count below would be 0 on an empty page too, so the decoration has to be there first.
    ASSERT_TRUE(eventually([&] { return evaluate("decorBehind.children.length").toInt() > 0; }));

    // A bare attribute reads as an empty string, not as undefined, so it is counted as well.
    EXPECT_EQ(evaluate("[...document.querySelectorAll('*')].filter(e => e.dataset.added !== undefined"
                       " || e.style.outline).length"),
              0);
}

TEST_F(Preview, ShowsEachScreenThatIsStoredFromOutsideTheEditor)
{
    open("Plan your week");
    const QPoint screen = centerOf(CanvasSelection::phone()).toPoint();
    // Each colour has to replace the one before it, so a page that kept an earlier picture fails
    // in the next round.
    for (const QColor color : {Qt::red, Qt::green, Qt::blue}) {
        await(client().uploadScreen(set, "home", DeviceOS::ios, {}, {}, testPicture(color), "image/png"));
        app().bumpRenderVersion();
        ASSERT_TRUE(eventually([&] { return canvasPicture().pixelColor(screen) == color; }))
            << color.name().toStdString();
    }
}

TEST_F(Preview, DrawsWideGamutPicturesFromTheCopiesThatTheExportDraws)
{
    // ASSERT_EQ returns without a value, so the lambda must return void; a failure leaves the
    // lambda, not the test.
    const auto store = [&](const QString& route, const QByteArray& picture) {
        ASSERT_EQ(send("POST", route + "?page=home&os=ios&set=" + set, picture, "image/png").status, 200);
    };
    store("/api/screen", taggedPicture(ColourTag::displayP3Profile, {393, 852}));
    store("/api/background", taggedPicture(ColourTag::displayP3Profile, {621, 1344}));
    store("/api/overlay", taggedPicture(ColourTag::primariesAndGamma, {621, 1344}, "PNG", 96));
    QJsonObject style;
    const QString asset
        = await(client().uploadLayerAsset(set, taggedPicture(ColourTag::displayP3Profile, {80, 80}), "image/png"));
    style["layers"] = KesmoLayer::json({{.id = "sticker", .asset = asset, .x = 310, .y = 1100, .w = 240}});
    open("", style);
    boxOf(CanvasSelection::layer("sticker"));

    // Whatever the page and its screen show of the library, they show as pages draw it.
    const QString loadedPictures
        = "[...document.images, ...(document.querySelector('#screen iframe').contentDocument?.images ?? [])]"
          ".filter(picture => picture.complete && picture.naturalWidth > 0).map(picture => picture.src)";
    QStringList shown;
    // One each of background, layer, overlay and screen. Pictures that are still loading or broken
    // are filtered out, so the count is reached only when all four can be drawn.
    ASSERT_TRUE(eventually([&] { return (shown = evaluate(loadedPictures).toStringList()).size() == 4; }))
        << shown.join(' ').toStdString();
    QStringList routes;
    // Fetches each address again and looks at the bytes themselves, since colours on the canvas
    // wouldn't tell which copy was sent.
    for (const QString& address : shown) {
        const Request request = Request::fromUrl(QUrl(address));
        routes.append(request.path);
        EXPECT_FALSE(pictures::isColourManaged(await(carrier().send(request)).body)) << address.toStdString();
    }
    routes.sort();
    EXPECT_EQ(routes, QStringList({"/api/background", "/api/layer-asset", "/api/overlay", "/api/screen"}));

    await(editor().flushSaves());
    const QImage exported
        = QImage::fromData(await(client().downloadImage(PageTarget::active(app())->freshRenderUrl(0))));
    int difference = 0;
    EXPECT_TRUE(eventually([&] { return (difference = differenceFrom(exported)) < 8; })) << difference;
}

TEST_F(Preview, ComesBackWithItsRoundCornersAfterItsProcessDied)
{
    open("Plan your week");
    const QColor corner = canvasPicture().pixelColor(1, 1);
    const pid_t process = ui::item("preview")->property("renderProcessPid").toInt();
    // The property reads as 0 if it is missing, and kill with 0 would signal the whole process
    // group, this test included.
    ASSERT_GT(process, 0);
    ::kill(process, SIGKILL);

    // With all stops of the gradient red, the background has one colour wherever it is sampled.
    for (const StyleField field : {StyleField::gradFrom, StyleField::gradVia, StyleField::gradTo})
        editor().setStyle(field, "#FF0000");
    EXPECT_TRUE(eventually([&] {
        // Both pixels come from one picture: red shows that the page draws again with the new
        // style, and the unchanged corner that its rounding came back with it.
        const QImage picture = canvasPicture();
        return picture.pixelColor(30, 10) == Qt::red && picture.pixelColor(1, 1) == corner;
    }));
}

} // namespace
