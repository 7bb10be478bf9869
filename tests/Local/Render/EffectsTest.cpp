/*
 * Checks how CSS filter lists are read, how pictures are made for filtered or transformed
 * elements, and how pages look once such pictures replace their elements. The first tests call
 * parse, bleed, render and Homography::between directly, while the later ones send HTML through
 * HTMLRenderer and look at pixels. For the comparison with the engine, renderHTML gives the
 * reference and renderPage the flattened page, and mismatch allows for small differences. The last
 * test demands exact equality instead, because both of its pictures come from renderPage and
 * differ only in what their renderer had drawn before.
 */
#include "Local/Render/Effects.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/HTMLRenderer.h"
#include "Local/Render/Homography.h"
#include "support/TestPictures.h"
#include "support/Testing.h"

#include <QRandomGenerator>

using namespace Effects;

namespace {

/// The share of pixels that differ visibly.
double mismatch(const QImage& a, const QImage& b)
{
    // The bounds come from a alone, so b must be at least as large. Alpha is not compared.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // One channel is enough to count a pixel, and the limit itself still passes: 200
            // against 212 is alike, 200 against 213 is not.
            count += std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))}) > 12;
        }
    }
    // Without the conversion to double this would be an integer division, which gives 0 for any
    // share below 1.
    return double(count) / (a.width() * a.height());
}

QString pageWith(const QString& content)
{
    // The card is red on its left half and blue on its right. The second stop's position of 0 is
    // raised to the 50% before it, which makes a hard edge, so a picture that is mirrored or
    // shifted shows up in the pixels. The stage cuts off whatever leaves its 200 by 200 pixels.
    return R"(<!doctype html><style>body { margin: 0 } div { position: absolute }
        .card { left: 50px; top: 50px; width: 100px; height: 100px; border-radius: 20px;
                background: linear-gradient(90deg, #f00 50%, #00f 0) }</style>
        <div style="position:relative;width:200px;height:200px;overflow:hidden;background:#9c9">)"
        + content + "</div>";
}

} // namespace

TEST(Effects, ReadsFilterListsAndRejectsThemWhole)
{
    const auto filters = parse("drop-shadow(rgba(0, 0, 255, 0.5) -6px 3px 10px) blur(4px)");
    EXPECT_EQ(filters, QList<Filter>({DropShadow{QColor::fromRgbF(0, 0, 1, 0.5), {-6, 3}, 10}, Blur{4}}));
    // The room that the filters need adds up along the list. 12 is three times the blur's 4, and
    // 21 is the shadow's larger offset, 6, plus three times 5, half of its radius of 10.
    EXPECT_EQ(bleed(*filters), 21 + 12);
    EXPECT_EQ(parse(" drop-shadow(rgb(255, 0, 0) 1px 2px)"), QList<Filter>({DropShadow{Qt::red, {1, 2}, 0}}));
    // An empty text is a valid list without filters, which differs from the empty optional that
    // the texts below give.
    EXPECT_EQ(parse(""), QList<Filter>());

    // One part that cannot be read refuses the whole list: blur(2px) is fine alone but not before
    // grayscale(1). A colour by name, an rgb() of two numbers and a shadow with a single length
    // are refused too.
    for (const char* text : {"blur(2px) grayscale(1)", "blur(wide)", "blur(2px", "none", "drop-shadow(red 1px 1px)",
                             "drop-shadow(rgb(1, 2) 1px 1px)", "drop-shadow(rgb(1, 2, 3) 1px)"})
        EXPECT_FALSE(parse(text)) << text;
}

TEST(Effects, GivesNoPictureWhereNoneCanBeDrawn)
{
    // 20 pixels at the scale of 2 used below are the 10 units of the box.
    QImage flat(20, 20, QImage::Format_ARGB32_Premultiplied);
    flat.fill(Qt::red);
    const QRectF box(10, 10, 10, 10);
    const QList<QPointF> upright{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    const QRectF clip(0, 0, 15, 100);

    // The box spans 10 to 20 across and the clip ends at 15, so a strip 5 wide remains at full
    // height.
    EXPECT_EQ(render(flat, {box, box, upright}, clip, 2)->rect, QRectF(10, 10, 5, 10));
    // The clip now begins at 50, beyond the box's right edge at 20, and nothing is left to draw.
    EXPECT_FALSE(render(flat, {box, box, upright}, clip.translated(50, 0), 2));
    EXPECT_FALSE(render(flat, {box, box, upright, {Blur{1e7}}}, clip, 2));
    // Three of the four corners lie on one line, so no invertible projection takes them to a
    // proper square.
    EXPECT_FALSE(Homography::between({{0, 0}, {1, 0}, {2, 0}, {0, 1}}, upright));
}

TEST(Effects, AFlattenedPageLooksAsTheEnginePaintsIt)
{
    const QStringList scenes{
        "<div class=card style='filter:blur(6px)'></div>",
        "<div class=card style='filter:drop-shadow(12px -8px var(--radius,10px) rgba(0,0,0,.8));left:-30px'></div>",
        "<div class=card style='filter:drop-shadow(6px 0 0 #fff) drop-shadow(0 6px 0 #fff);opacity:.5'></div>",
        "<div class=card style='filter:drop-shadow(9px 9px 0 #000);transform:rotate(25deg) scaleX(-1)'></div>",
        "<div class=card style='transform:perspective(200px) rotateY(40deg) rotateX(20deg);box-shadow:0 9px "
        "20px'></div>",
        "<div class=card style='transform:perspective(30px) rotateY(70deg)'></div>",
        "<div style='inset:9px;perspective:250px'><div class=card style='transform:rotateX(-50deg)'></div></div>",
        "<div style='inset:0;opacity:.7;transform:perspective(300px) rotateY(-45deg)'>"
        "<span><div class=card style='filter:blur(3px)'></div></span></div>",
        "<div class=card style='filter:blur(1px);z-index:3'></div><div class=card style='left:99px;z-index:2'></div>",
        "<div class=card style='filter:blur(2px) grayscale(1)'></div><div style='filter:blur(2px)'></div>",
        // Too large a picture to make: the page goes on painting the filter itself.
        "<div class=card style='filter:blur(30000px)'></div><div class=card style='filter:blur(3px);left:90px'></div>"};

    HTMLRenderer renderer({});
    // The shadow with var(--radius,10px) is how one scene serves both renderers: the flattened
    // page falls back to 10px, while the style added to the reference sets 5px.
    for (const QString& scene : scenes) {
        // The engine takes a drop shadow's radius for the deviation; we take half of it, as box shadows do.
        const QString reference = pageWith(scene) + "<style>body { --radius: 5px }</style>";
        const QImage painted = QImage::fromData(await(renderer.renderHTML(reference, {200, 200}, 2, true)));
        const auto pictures
            = await(renderer.renderPage(pageWith(scene), {200, 200}, {.pngScale = 2}, HTMLRenderer::Urgency::now));
        const QImage flattened = QImage::fromData(*pictures.png);
        // This has to stop the test on a difference, since mismatch reads the second image at the
        // first one's coordinates.
        ASSERT_EQ(flattened.size(), painted.size());
        // Both images are 400 by 400 pixels, so fewer than 1920 of the 160000 may differ visibly.
        EXPECT_LT(mismatch(flattened, painted), 0.012) << scene.toStdString();
    }
}

TEST(Effects, AnElementGivesWayToItsPicture)
{
    // The rule paints the stage only once a picture stands before a hidden card.
    const QString scene = "<style>img + .card[style*='display: none'] + div { inset: 0; background: #ff0 }</style>"
                          "<div class=card style='filter:blur(2px)'></div><div></div>";
    HTMLRenderer renderer({});
    const auto pictures = await(
        renderer.renderPage(pageWith(scene), {200, 200}, {.thumbnailWidth = 130}, HTMLRenderer::Urgency::background));

    // The outputs asked for name a thumbnail width and no PNG scale, so no PNG comes back.
    EXPECT_FALSE(pictures.png);
    const QImage thumbnail = QImage::fromData(*pictures.thumbnail, "JPEG");
    EXPECT_EQ(thumbnail.size(), QSize(130, 130));
    // The point lies near the page's corner, far from the card. There the rule's yellow has a red
    // of 255 and the bare stage's #9c9 one of 153. A limit is used instead of equality because
    // JPEG is lossy.
    EXPECT_GT(thumbnail.pixelColor(2, 2).red(), 240);
}

namespace {

// A page with one turned, shadowed sticker. The defaults make up the page drawn first, and a test
// changes single fields to get the page that follows it.
struct StickerPage {
    QString title = "First";
    // The picture is 60 pixels wide but shown at 120px, so that a change in how it is scaled, such
    // as image-rendering:pixelated, can be seen.
    QByteArray source = testPhotograph({60, 60}, "PNG");
    double left = 40;
    double turn = 12;
    // Goes into the style of the div around the sticker, and so reaches the sticker by clipping or
    // inheritance and not through its own style.
    QString layerStyle;
    /// Anything further on the page.
    QString more;

    QString html() const
    {
        // The source goes in first. Base64 has no percent sign, so the later arg calls cannot
        // mistake part of it for a placeholder.
        const QString sticker
            = QString("<img src='data:image/png;base64,%1' style='position:absolute;left:%2px;top:40px;width:120px;"
                      "transform:rotate(%3deg);"
                      "filter:drop-shadow(4px 0 0 #fff) drop-shadow(0 3px 6px rgba(0,0,0,.3))'>")
                  .arg(QString::fromLatin1(source.toBase64()))
                  .arg(left)
                  .arg(turn);
        return pageWith("<p style='margin:0;font:20px Inter'>" + title + "</p><div style='inset:0;" + layerStyle + "'>"
                        + sticker + "</div>" + more);
    }
};

// The renderer is the caller's, because what it keeps from one call to the next is what the test
// below is about.
QImage flattened(HTMLRenderer& renderer, const StickerPage& page)
{
    const auto pictures
        = await(renderer.renderPage(page.html(), {200, 200}, {.pngScale = 2}, HTMLRenderer::Urgency::now));
    return QImage::fromData(*pictures.png);
}

} // namespace

TEST(Effects, APictureMadeForAnEarlierPageStandsInOnlyWhereItLooksTheSame)
{
    const StickerPage first;
    const auto changed = [&](const std::function<void(StickerPage&)>& change) {
        StickerPage page = first;
        change(page);
        return page;
    };
    // Each entry differs from the first page in one field, so a failure points to the kind of
    // change that went unnoticed.
    const std::pair<const char*, StickerPage> seconds[] = {
        {"a new title", changed([](StickerPage& page) { page.title = "Second"; })},
        {"another source", changed([](StickerPage& page) { page.source = testPicture(Qt::blue, {60, 60}); })},
        {"moved by a fraction of a pixel", changed([](StickerPage& page) { page.left = 40.3; })},
        // Its picture before the transform stands in: the page must be as if that were made anew.
        {"turned a little", changed([](StickerPage& page) { page.turn = 12.25; })},
        {"a container that clips it",
         changed([](StickerPage& page) { page.layerStyle = "clip-path:inset(0 0 90px 0)"; })},
        {"a look that it inherits", changed([](StickerPage& page) { page.layerStyle = "image-rendering:pixelated"; })},
        {"another element that shows while it is alone", changed([](StickerPage& page) {
             // An explicit visibility:visible overrides a hidden value inherited from an ancestor,
             // so hiding the surroundings does not hide this element.
             page.more = "<div style='visibility:visible;left:60px;top:60px;width:40px;height:40px;background:#f00'>";
         })},
        {"a part that the style sheet adds to another element, which shows while it is alone",
         changed([](StickerPage& page) {
             page.more = "<style>.mark::after { content: ''; position: absolute; inset: 0; background: #f00; "
                         "visibility: visible }</style><div class='mark' style='left:60px;top:60px;width:40px;"
                         "height:40px'></div>";
         })},
    };
    // Draws both pages with one renderer, then the second page alone with a new one. The two
    // results for the second page must be identical, whatever the first page left behind.
    const auto expectNoStalePicture = [](const StickerPage& before, const StickerPage& second) {
        HTMLRenderer renderer({});
        const QImage earlier = flattened(renderer, before);
        const QImage later = flattened(renderer, second);
        // If the change did not show, the equality below would hold even with a stale picture and
        // prove nothing.
        EXPECT_TRUE(later != earlier);
        HTMLRenderer fresh({});
        EXPECT_TRUE(later == flattened(fresh, second));
    };
    for (const auto& [name, second] : seconds) {
        SCOPED_TRACE(name);
        // Stays the first page in the cases that add no further markup. In the others it gets the
        // same markup in blue, so that the two pages differ in that colour alone.
        StickerPage before = first;
        // A page that is drawn alike whatever it is drawn after, so that only a stale picture could show.
        if (!second.more.isEmpty())
            before.more = QString(second.more).replace("#f00", "#00f");
        expectNoStalePicture(before, second);
    }

    // A large picture comes to the page as a file of its own, named by its content.
    SCOPED_TRACE("another source, of a picture large enough to be a file");
    // Noise, which hardly compresses.
    QImage photograph(200, 200, QImage::Format_RGB32);
    // The fixed seed gives the same noise, and so the same size of file, on each run.
    QRandomGenerator noise(5);
    for (int y = 0; y < photograph.height(); ++y) {
        for (int x = 0; x < photograph.width(); ++x)
            photograph.setPixel(x, y, noise.generate() | 0xFF000000);
    }
    const auto pngOf = [](const QImage& image) { return *bitmaps::png(image); };
    // Makes sure that the case is a large one: 200 by 200 pixels of three bytes are 120000 bytes,
    // or about 160000 characters in base64, well above the 65536 asked for.
    ASSERT_GT(pngOf(photograph).toBase64().size(), 64 << 10);
    // The mirrored photograph has the same dimensions and the same colours, so the two can be told
    // apart by content but not by size in pixels.
    expectNoStalePicture(changed([&](StickerPage& page) { page.source = pngOf(photograph); }),
                         changed([&](StickerPage& page) { page.source = pngOf(photograph.mirrored(true, false)); }));
}
