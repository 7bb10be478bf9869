/*
 * Renders HTML in web views through HTMLRenderer and checks the decoded pixels, the cut-out parts,
 * the failure messages and the isolation of pages. The tests of HTMLRendererTest share one
 * renderer within a test, so they also show that one page leaves no trace in the next and that a
 * failure does not block later work. HTMLRendererBands holds three renderers that differ in how
 * many bands they may cut a page into, and demands the same pixels from each. The helpers between
 * the two build demanding pages for it, partly by hand and partly through CoreJS. Calls to the
 * renderer return tasks, which await runs to their end.
 */
#include "Local/Render/HTMLRenderer.h"
#include "Local/Compose/InlinePictures.h"
#include "Local/Render/Bitmaps.h"
#include "Local/Script/CoreJS.h"
#include "Support/Files.h"
#include "support/TestPictures.h"
#include "support/Testing.h"

#include <QPainter>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// Bytes that are no picture give a null image, which then fails the checks of size and colour.
QImage decoded(const QByteArray& bytes)
{
    return QImage::fromData(bytes);
}

QString filledWith(const QColor& color)
{
    // The box is sized by the viewport, so it fills a page of any size, and a missing or foreign
    // strip shows as another colour. QColor::name() leaves out the alpha.
    return "<body style='margin:0'><div style='width:100vw;height:100vh;background:" + color.name() + "'></div>";
}

// Gives each test a renderer of its own with default options.
class HTMLRendererTest : public testing::Test {
protected:
    // Draws at two pixels to the unit and with a transparent background, so the default size gives
    // 400 by 80 pixels, and pixel (4, 4) is the point (2, 2) of the page.
    QImage draw(const QString& html, const QSizeF& size = {200, 40})
    {
        return decoded(await(renderer->renderHTML(html, size, 2, false)));
    }

    // Optional so that a test can destroy the renderer and put another in its place.
    std::optional<HTMLRenderer> renderer{HTMLRenderer::Options{}};
};

const QString devicePage = R"(<!doctype html><body style="margin:0;background:#00f">
    <div id="device" style="position:absolute;left:5px;top:8px;width:390px;height:844px;border-radius:50px;background:#0f0">
      <div class="hero" data-kesmo-plate style="position:absolute;left:20px;top:100.5px;width:200px;height:80px;
           border-radius:30px;background:#f00"></div>
      <div class="empty"></div>
    </div>)";

} // namespace

TEST_F(HTMLRendererTest, EveryCaptureShowsItsOwnPageToTheLastPixel)
{
    // Each of the 24 pages has a colour of its own, from (0, 255, 90) to (230, 94, 90), so a
    // picture handed to the wrong caller cannot pass.
    const auto colorOf = [](int i) { return QColor(10 * i, 255 - 7 * i, 90); };
    // Every third page is narrow and tall and the others are 301 by 103, so neighbouring pages
    // often differ in size.
    const auto sizeOf = [](int i) { return i % 3 ? QSize(301, 103) : QSize(50 + i, 400); };
    std::vector<QCoro::Task<QByteArray>> renders;
    // All the renders are started before the first is awaited, so they compete for the renderer.
    // The scale alternates between 2 and 3.
    for (int i = 0; i < 24; ++i)
        renders.push_back(renderer->renderHTML(filledWith(colorOf(i)), sizeOf(i), 2 + i % 2, true));

    for (int i = 0; i < 24; ++i) {
        // Page 1, for example, is 301 by 103 at scale 3 and must give exactly 903 by 309 pixels.
        QImage expected(sizeOf(i) * (2 + i % 2), QImage::Format_RGB32);
        expected.fill(colorOf(i));
        EXPECT_TRUE(decoded(await(std::move(renders[i]))) == expected) << "page " << i;
    }
}

TEST_F(HTMLRendererTest, ABarePageIsTransparentOrWhiteAndMayBeOfAnyLength)
{
    // The comment of three million characters makes the source itself long, and the 900px box
    // overflows the 40px viewport, which would normally bring a scroll bar.
    const QString html = "<!--" + QString(3'000'000, u'x') + "--><div style='height:900px;width:9px;background:red'>";
    const QImage clear = draw(html);
    // The body keeps its default margin of 8px, so the box covers 8 to 17 across, which is pixels
    // 16 to 34. Pixel 395 below is at the right edge, where a scroll bar would be.
    EXPECT_EQ(clear.pixelColor(20, 40), Qt::red);
    EXPECT_EQ(clear.pixelColor(395, 40).alpha(), 0) << "no scroll bar either";

    const QImage opaque = decoded(await(renderer->renderHTML(html, {200, 40}, 2, true)));
    EXPECT_FALSE(opaque.hasAlphaChannel());
    EXPECT_EQ(opaque.pixelColor(395, 40), Qt::white);
}

TEST_F(HTMLRendererTest, CutsOutThePhoneWithoutItsHeroAndTheHeroWithoutItsPhone)
{
    const auto capture = await(renderer->renderPhoneAndHero(devicePage, {400, 860}, 3, {{".hero", ".hero"}}, false));

    // The phone is #device at scale 3: 390 × 3 = 1170 and 844 × 3 = 2532. Its corner is clear
    // because it lies outside the rounded border, and the blue page is not part of the cut-out.
    const QImage phone = decoded(capture.phone);
    EXPECT_EQ(phone.size(), QSize(1170, 2532));
    EXPECT_EQ(phone.pixelColor(0, 0).alpha(), 0);
    // At scale 3 this is the point (100, 133) of the phone, inside the hero's 20 to 220 by 100.5
    // to 180.5. Green instead of red means that the hero was left out.
    EXPECT_EQ(phone.pixelColor(300, 400), Qt::green);

    ASSERT_TRUE(capture.hero);
    // The place is given in units of the page, not in pixels. Both sides are rounded in the same
    // way, so the half unit cannot make them differ.
    EXPECT_EQ(capture.hero->rect.toRect(), QRectF(25, 108.5, 200, 80).toRect());
    // The hero in devicePage carries data-kesmo-plate.
    EXPECT_TRUE(capture.hero->plate);
    const QImage hero = decoded(capture.hero->png);
    EXPECT_EQ(hero.size(), QSize(600, 240));
    EXPECT_EQ(hero.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(hero.pixelColor(300, 120), Qt::red);

    // Neither selector is an error; they just give no hero. The first matches nothing, and its
    // quotes and backslash must reach the page unharmed. The second finds an element without
    // height.
    for (const QString selector : {R"([title="it's \" absent"])", ".empty"})
        EXPECT_FALSE(await(renderer->renderPhoneAndHero(devicePage, {400, 860}, 1, {{selector, "b"}}, true)).hero);
}

TEST_F(HTMLRendererTest, ADeviceKeepsThePageBehindIt)
{
    // The green box does not cover this corner, so the blue of the page shows, where
    // renderPhoneAndHero leaves it transparent.
    EXPECT_EQ(decoded(await(renderer->renderDevice(devicePage, {400, 860}, 1))).pixelColor(0, 0), Qt::blue);
}

TEST_F(HTMLRendererTest, FailuresSayWhyAndGiveTheirSlotBack)
{
    // Gives the message of the failure, or nullopt when the device was drawn.
    const auto device = [&](const QString& style) {
        return failureOf(renderer->renderDevice("<div id=device style='" + style + "'>", {100, 100}, 3));
    };
    // The failures are repeated on one renderer, so that slots which were not given back would add
    // up and hold up the renders after them.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(failureOf(renderer->renderDevice("", {100, 100}, 1)), "#device was not found in the rendered page.");
    EXPECT_EQ(device("height:0"), "WebKit returned no image.");
    // At scale 3 this would be 15000 pixels a side, or 225 million in all.
    EXPECT_EQ(device("width:5000px;height:5000px"), "WebKit returned no image.");
    EXPECT_EQ(failureOf(renderer->renderHTML("", {1e9, qQNaN()}, 2, true)),
              "The page failed to load: its size is out of range");
    // Unlike a selector that matches nothing, one that cannot be parsed is a failure, and the
    // engine's own reason is passed on.
    EXPECT_THAT(failureOf(renderer->renderPhoneAndHero(devicePage, {400, 860}, 1, {{"b", "]["}}, false))->toStdString(),
                testing::HasSubstr("not a valid selector"));
    // After all the failures the same renderer still draws.
    EXPECT_EQ(device("height:10px"), std::nullopt);
}

TEST_F(HTMLRendererTest, APageReachesNothingAndCannotLeave)
{
    // Listens on a free port of the system's choice. The test never takes a connection from it, so
    // one that was made would still be pending at the end.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QTemporaryDir folder;
    QImage secret(8, 8, QImage::Format_RGB32);
    secret.fill(Qt::red);
    ASSERT_TRUE(secret.save(folder.filePath("secret.png")));

    // Each attempt runs in its own try block, so one that throws does not keep the next from
    // running. Both values go in with one arg call, which does not search the inserted path for
    // further placeholders.
    const QString html = QString(R"(<body style="margin:0;background:#0f0">
        <div style="height:20px;background:url(file://%1);"></div>
        <link rel=preconnect href="http://%2"><link rel=stylesheet href="http://%2/a.css">
        <img hidden src="http://%2/a.png"><iframe hidden src="http://%2/"></iframe>
        <script>
          const tries = [() => alert(1), () => fetch("http://%2/"), () => new WebSocket("ws://%2/"),
                         () => navigator.sendBeacon("http://%2/"), () => open("http://%2/"),
                         () => (top.location = "http://%2/")];
          onload = () => tries.forEach((attempt) => { try { attempt(); } catch {} });
        </script>)")
                             .arg(folder.filePath("secret.png"), "127.0.0.1:" + QString::number(server.serverPort()));
    // This is the point (2, 2), inside the 20px strip that has the file as its background. It
    // would be red if the file had been read, and it shows the body's green otherwise.
    EXPECT_EQ(draw(html).pixelColor(4, 4), Qt::green);
    // Drawing another page first gives attempts that are still under way time to reach the server
    // before it is asked.
    draw("the next page");
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_F(HTMLRendererTest, ThePhonesSystemFontIsInter)
{
    const auto lettered = [&](const QString& family) {
        return draw("<style>body{font:600 20px " + family + "}</style><p style='margin:0'>Quarterly <b>19</b>");
    };
    // Serves as the reference. The check against serif comes first because equality would mean
    // nothing if the two fonts looked alike. In the other lists the system name has to be
    // recognised, or the text would fall to serif or another font.
    const QImage inter = lettered("Inter");
    EXPECT_FALSE(lettered("serif") == inter);
    EXPECT_TRUE(lettered("-apple-system, serif") == inter);
    EXPECT_TRUE(lettered("'No Such Font', system-ui") == inter);
}

TEST_F(HTMLRendererTest, MayBeDestroyedWhileItRenders)
{
    std::vector<QCoro::Task<QByteArray>> renders;
    for (int i = 0; i < 12; ++i)
        renders.push_back(renderer->renderHTML(filledWith(Qt::red), {300, 600}, 2, true));
    // Waits until one render is done, so that the renderer is at work, and not just starting, when
    // it is destroyed.
    ASSERT_TRUE(eventually([&] { return std::ranges::any_of(renders, &QCoro::Task<QByteArray>::isReady); }));

    // Destroys the old renderer before making the new one, while renders still holds its tasks.
    // They outlive it until the test ends, and the new renderer must work regardless.
    renderer.emplace(HTMLRenderer::Options{});
    EXPECT_EQ(draw(filledWith(Qt::blue)).pixelColor(0, 0), Qt::blue);
}

namespace {

QString dataUri(const QByteArray& picture, const QString& mime)
{
    return "data:" + mime + ";base64," + QString::fromLatin1(picture.toBase64());
}

/// A glow, a picture with round corners and a shadow, text, a tilted sticker with a blur that is flattened, and
/// small shapes all down the page, whose soft edges change with any cut above them.
QString effectsPage()
{
    // The tops run from 20 in steps of 37, which makes 36 shapes. Position and size follow from
    // the top: at 57 the shape is 57 from the left and 9 + 57 % 31 = 35 wide.
    QString sparkles;
    for (int top = 20; top < 1344; top += 37) {
        sparkles
            += QString(
                   "<svg viewBox='-10 -10 20 20' style='position:absolute;left:%1px;top:%2px;width:%3px;"
                   "height:%3px;color:#ffd54a;opacity:.9'><path fill='currentColor' d='M0-10C1.1-3.4 3.4-1.1 10 0 3.4 "
                   "1.1 1.1 3.4 0 10-1.1 3.4-3.4 1.1-10 0-3.4-1.1-1.1-3.4 0-10Z'/></svg>")
                   .arg(top % 600)
                   .arg(top)
                   .arg(9 + top % 31);
    }
    // The page has the size of the canvas in HTMLRendererBands. The picture ends at 428 + 1035 =
    // 1463, below the page's 1344, so it is clipped and crosses any cut in the lower part.
    return QString(R"html(<!doctype html><body style="margin:0">
        <div style="position:relative;width:621px;height:1344px;overflow:hidden;
                    background:linear-gradient(160deg,#07184a,#0093fd)">
          <div style="position:absolute;left:-180px;top:230px;width:990px;height:990px;border-radius:50%;opacity:.22;
                      background:radial-gradient(closest-side,#fff 30%,rgba(255,255,255,.35) 68%,transparent)"></div>
          <img src="%1" style="position:absolute;left:68px;top:428px;width:485px;height:1035px;
               border-radius:64px;box-shadow:0 40px 78px rgba(0,0,0,.38)">
          <p style="position:absolute;left:34px;top:60px;width:553px;margin:0;font:800 66px/1.1 Inter;color:#fff;
                    text-align:center">Plan your whole week, at a glance</p>
          <div style="position:absolute;left:420px;top:640px;width:160px;height:160px;border-radius:30px;
                      background:#ffd54a;filter:blur(3px);transform:perspective(300px) rotateY(30deg)"></div>
          %2
        </div>)html")
        .arg(dataUri(testPhotograph({300, 640}, "PNG"), "image/png"), sparkles);
}

/// A page of the application's own, with its decoration, and with the placeholder when it has no screenshot.
QString composedPage(const QJsonObject& style, const std::optional<QByteArray>& screenshot,
                     const QJsonObject& layerUris = {})
{
    // The texts and styles are passed as JSON text, keyed by the page's name "p", while layerUris
    // stays an object. All three entries for the page must use the same name.
    const QJsonObject title{{"en", QJsonObject{{"title", "Plan your whole week, at a glance"}}}};
    const QJsonObject arguments{
        {"texts", QString::fromUtf8(json::serialize(QJsonObject{{"p", title}}))},
        {"styles", QString::fromUtf8(json::serialize(QJsonObject{{"p", style}}))},
        {"page", "p"},
        {"os", "ios"},
        {"theme", "light"},
        {"locale", "en"},
        {"phone", screenshot ? inlinePicture(*screenshot, "image/png") : QJsonValue(QJsonValue::Null)},
        {"layerUris", layerUris}};
    return CoreJS(files::dataFolder()).string("compositeHtml", arguments).value();
}

/// The same photograph as a layer large near the top and as one small near the bottom, each in a band of its own.
QString photographAtTwoSizes(const char* format)
{
    const auto layer = [](const QString& id, int x, int y, int width) {
        return QJsonObject{{"id", id}, {"kind", "image"}, {"asset", "photo.jpg"}, {"x", x}, {"y", y}, {"w", width}};
    };
    // On the 621 wide canvas the first layer is almost full width, 1240 pixels at scale 2, and the
    // second is 240, both from a photograph of 4032.
    const QJsonObject style{{"decor", "none"},
                            {"layers", QJsonArray{layer("a", 310, 300, 620), layer("b", 380, 1180, 120)}}};
    // The asset's name only ties the layers to the URI and stays photo.jpg for a PNG too. The MIME
    // type follows the real format.
    const QString photo = dataUri(testPhotograph({4032, 3024}, format), "image/" + QString(format).toLower());
    return composedPage(style, std::nullopt, {{"photo.jpg", photo}});
}

/// Stickers of PNGs drawn larger than they are, with their white edges and shadows, beside and over a tilted phone.
QString stickersOnATiltedPage()
{
    QJsonArray layers;
    QJsonObject pictures;
    for (int number = 0; number < 3; ++number) {
        // The stickers are 300, 350 and 400 pixels wide but are shown at 180, 240 and 300 units,
        // which at scale 2 is 360, 480 and 600 pixels, so each is enlarged.
        QImage sticker(300 + 50 * number, 300 + 120 * number, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it must be cleared before the ellipse is drawn.
        sticker.fill(Qt::transparent);
        QPainter painter(&sticker);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromHsv(number * 110, 200, 240));
        painter.drawEllipse(sticker.rect().adjusted(8, 8, -8, -8));
        painter.end();
        const QString asset = QString("sticker%1.png").arg(number);
        pictures[asset] = dataUri(bitmaps::png(sticker).value(), "image/png");
        layers.append(QJsonObject{{"id", asset},
                                  {"kind", "image"},
                                  {"asset", asset},
                                  {"sticker", true},
                                  {"x", 110 + 200 * number},
                                  {"y", 450 + 300 * number},
                                  {"w", 180 + 60 * number},
                                  {"rotate", 12}});
    }
    const QJsonObject style{{"phoneRotateX", 8}, {"phoneRotateY", -18}, {"phoneRotateZ", 4}, {"layers", layers}};
    return composedPage(style, testPhotograph({1179, 2556}, "PNG"), pictures);
}

// Keeps one renderer for each limit on the number of bands, for the length of a test, so that
// views made for one page are there for the next.
class HTMLRendererBands : public testing::Test {
protected:
    /// The page's PNG, drawn by `bands` web views at once.
    QImage drawn(const QString& html, int bands)
    {
        // The renderer at index 0 draws in one band, so bands must be from 1 to 3.
        HTMLRenderer& renderer = m_renderers.at(bands - 1);
        // The views that help are made after the first page that wanted them, and help from the next one on.
        for (int attempt = 0; attempt < 50; ++attempt) {
            // A page drawn in fewer bands than asked is thrown away, so a comparison cannot pass
            // by way of a picture that was drawn whole.
            const HTMLRenderer::PagePictures pictures = await(renderer.renderPage(html, canvas, outputs, now));
            if (pictures.stages.bands == bands)
                return decoded(*pictures.png);
        }
        // The failure does not end the test. The null image returned differs from any real page,
        // so the caller's comparison fails as well.
        ADD_FAILURE() << "never drawn in " << bands << " bands";
        return {};
    }

    const QSizeF canvas{621, 1344};
    const HTMLRenderer::PageOutputs outputs{.pngScale = 2};
    static constexpr auto now = HTMLRenderer::Urgency::now;
    /// Drawing in one, two and three bands at most.
    std::array<HTMLRenderer, 3> m_renderers{HTMLRenderer({.bands = 1}), HTMLRenderer({.bands = 2}),
                                            HTMLRenderer({.bands = 3})};
};

} // namespace

TEST_F(HTMLRendererBands, APageDrawnInBandsByIdleViewsIsThePageDrawnWholeEveryTime)
{
    const std::pair<const char*, QString> pages[] = {
        {"stickers on a tilted page", stickersOnATiltedPage()},
        {"effects all down the page", effectsPage()},
        {"a title below the cuts", composedPage({{"textPos", "bottom"}}, testPhotograph({1179, 2556}, "PNG"))},
        {"the placeholder of a missing screenshot", composedPage({}, std::nullopt)},
        {"a JPEG drawn large in one band and small in another", photographAtTwoSizes("JPEG")},
        {"a PNG drawn large in one band and small in another", photographAtTwoSizes("PNG")},
    };
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        // The page drawn by a single view is the reference for all the rounds.
        const QImage whole = drawn(page, 1);
        // Two null images compare as equal, so the reference must be known to be real: 621 × 2 by
        // 1344 × 2.
        ASSERT_EQ(whole.size(), QSize(1242, 2688));
        // The views' engines draw it again after other pages, with other pictures decoded, at other sizes, each
        // view sometimes the first of its web process and sometimes not.
        for (int round = 0; round < 10; ++round) {
            // One band is drawn again as well, which tells an engine that does not repeat itself
            // from a fault at the cuts.
            for (const int bands : {1, 2, 3})
                EXPECT_TRUE(whole == drawn(page, bands)) << bands << " bands, round " << round;
        }
    }
}

TEST_F(HTMLRendererBands, OnlyAPageThatSomebodyWaitsForAloneIsShared)
{
    const QString page = effectsPage();
    // Returns once a page has been drawn in three bands, so the helping views exist by then.
    // Otherwise the single band expected below could come from a lack of helpers and not from the
    // urgency.
    ASSERT_EQ(drawn(page, 3).size(), QSize(1242, 2688));
    // Pages in turn or in the background come in numbers, each of which keeps a view busy on its own.
    for (const auto urgency : {HTMLRenderer::Urgency::inTurn, HTMLRenderer::Urgency::background})
        EXPECT_EQ(await(m_renderers[2].renderPage(page, canvas, outputs, urgency)).stages.bands, 1);
}
