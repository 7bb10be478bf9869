#include "Local/Compose/InlinePictures.h"
#include "Local/PageTest.h"
#include "Local/Routes/ImageReplies.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/RenderCache.h"
#include "Local/Storage/ScreenFiles.h"
#include "Support/Files.h"
#include "Support/Pictures.h"
#include "support/TestPictures.h"

#include <QColorSpace>
#include <QDir>

namespace {

/// The iPhone's screen: 393 × 852 points at 3 pixels each.
const QSize screenSize(1179, 2556);

const QString tagged = "/api/screen?set=t&page=tagged&os=ios";

/// The share of the pixels whose colours differ by more than 1.5 %.
double differing(const QImage& one, const QImage& other)
{
    EXPECT_EQ(one.size(), other.size());
    constexpr double tolerance = 0.015 * 255;
    qsizetype count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            count += std::max(
                         {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))})
                > tolerance;
        }
    }
    return double(count) / (one.width() * one.height());
}

/// The same picture with 16 bits a channel, as phones write their screenshots, and in the same colour space.
QByteArray inSixteenBits(const QByteArray& png)
{
    QImage image = QImage::fromData(png);
    image.convertTo(QImage::Format_RGBX64);
    QBuffer file;
    image.save(&file, "PNG");
    // The bit depth stands in the header, after the signature, the chunk's length and type, width and height.
    constexpr qsizetype depthAt = 8 + 8 + 8;
    EXPECT_EQ(int(file.data().at(depthAt)), 16);
    return file.data();
}

class DrawnPictures : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Two pages that differ in nothing but their screens.
        storeSet("t", {{"tagged", "Page", "upload"}, {"reference", "Page", "upload"}}, {"en"});
    }

    QByteArray drawn(const std::optional<QString>& path) const
    {
        return QByteArray::fromBase64(
            inlinePictureFile(RenderCache(options.library), path)["base64"].toString().toLatin1());
    }

    /// What pages draw of the screen that was uploaded for the page.
    QByteArray drawnScreen(const QString& page) const
    {
        return drawn(findScreen(options.library, {.set = "t", .page = page, .os = "ios"}));
    }

    /// Stores for the page the web engine's own drawing of the picture, which converts its colours as it draws.
    void storeAsTheEngineDrawsIt(const QString& page, const QByteArray& picture, const QString& mime)
    {
        const QString html
            = "<body style='margin: 0'><img style='display: block; width: 393px; height: 852px' src='data:" + mime
            + ";base64," + QString::fromLatin1(picture.toBase64()) + "'>";
        EXPECT_EQ(post("/api/screen-html?set=t&os=ios&page=" + page, QJsonObject{{"html", html}}).status, 200);
    }

    QImage page(const QString& id) { return image("/composite?set=t&os=ios&theme=light&locale=en&page=" + id); }

    QStringList copies() const { return files::namesIn(options.library.srgbCopies()); }
};

TEST_F(DrawnPictures, ATaggedScreenshotIsDrawnFromAnSrgbCopyWithTheColoursThatTheEngineShows)
{
    enum class Arrival { upload, olderLibrary };
    const std::tuple<const char*, QByteArray, QString, Arrival> cases[] = {
        {"P3 profile", taggedPicture(ColourTag::displayP3Profile, screenSize), "image/png", Arrival::upload},
        {"primaries and gamma", taggedPicture(ColourTag::primariesAndGamma, screenSize), "image/png", Arrival::upload},
        {"16 bits, P3 profile", inSixteenBits(taggedPicture(ColourTag::displayP3Profile, screenSize)), "image/png",
         Arrival::upload},
        {"JPEG, P3 profile", taggedPicture(ColourTag::displayP3Profile, screenSize, "JPEG"), "image/jpeg",
         Arrival::upload},
        {"P3 profile, stored before there were copies", taggedPicture(ColourTag::displayP3Profile, screenSize),
         "image/png", Arrival::olderLibrary},
    };
    for (const auto& [name, original, mime, arrival] : cases) {
        SCOPED_TRACE(name);
        files::remove(options.library.screens() + "/t-tagged-ios.jpg");
        if (arrival == Arrival::upload)
            upload(tagged, original, mime);
        else
            files::write(options.library.screens() + "/t-tagged-ios.png", original);
        EXPECT_EQ(copies().isEmpty(), arrival == Arrival::olderLibrary) << "made as the picture arrived";
        EXPECT_EQ(get(tagged).body, original);

        const QByteArray copy = drawnScreen("tagged");
        EXPECT_TRUE(copy != original) << "drawn from the original";
        EXPECT_FALSE(pictures::isColourManaged(copy));
        EXPECT_EQ(QImage::fromData(copy).size(), screenSize);

        storeAsTheEngineDrawsIt("reference", original, mime);
        EXPECT_LT(differing(page("tagged"), page("reference")), 0.005);
        QDir(options.library.srgbCopies()).removeRecursively();
    }
}

TEST_F(DrawnPictures, APictureThatTheEngineDrawsAsItIsIsNotCopied)
{
    QImage srgb(screenSize, QImage::Format_RGB32);
    srgb.fill(Qt::darkCyan);
    srgb.setColorSpace(QColorSpace::SRgb);
    QBuffer srgbProfile;
    srgb.save(&srgbProfile, "PNG");

    for (const QByteArray& original : {taggedPicture(ColourTag::none), taggedPicture(ColourTag::srgb),
                                       taggedPicture(ColourTag::gammaAlone), srgbProfile.data()}) {
        upload(tagged, original);
        EXPECT_EQ(drawnScreen("tagged"), original);
    }
    EXPECT_EQ(copies().filter(".png"), QStringList());
}

TEST_F(DrawnPictures, AReplacedPictureIsDrawnAnew)
{
    for (const QColor colour : {Qt::red, Qt::blue}) {
        upload(tagged, inDisplayP3(colour, screenSize));
        const QColor middle = page("tagged").pixelColor(621, 1344);
        EXPECT_GT(colour == Qt::red ? middle.red() : middle.blue(), 200) << middle.name().toStdString();
    }
}

TEST_F(DrawnPictures, BackgroundsAndLayersAreDrawnFromCopiesToo)
{
    const QByteArray background = taggedPicture(ColourTag::displayP3Profile);
    upload("/api/background?set=t&page=tagged&os=ios", background);
    EXPECT_EQ(get("/api/background?set=t&page=tagged&os=ios").body, background);
    const QByteArray drawnBackground = drawn(images::findImage(options.library.backgrounds(), "t", "tagged", "ios"));
    EXPECT_FALSE(pictures::isColourManaged(drawnBackground));

    const QByteArray layer = taggedPicture(ColourTag::displayP3Profile, {40, 80}, "PNG", 128);
    const QString asset = upload("/api/layer-asset?set=t", layer)["asset"].toString();
    EXPECT_EQ(get("/api/layer-asset?set=t&asset=" + asset).body, layer);
    const QJsonObject style{{"layers", QJsonArray{QJsonObject{{"kind", "image"}, {"asset", asset}}}}};
    const QString uri = layerUris(options.library, RenderCache(options.library), "t", style)[asset].toString();
    const QByteArray drawnLayer = QByteArray::fromBase64(uri.section(u',', 1).toLatin1());
    EXPECT_FALSE(pictures::isColourManaged(drawnLayer));
    EXPECT_EQ(QImage::fromData(drawnLayer).pixelColor(0, 0).alpha(), 128);
}

TEST_F(DrawnPictures, ThePreviewAsksForTheCopiesAndEveryoneElseGetsTheOriginals)
{
    const QByteArray screen = taggedPicture(ColourTag::displayP3Profile, screenSize);
    const QByteArray picture = taggedPicture(ColourTag::displayP3Profile);
    const QByteArray jpeg = taggedPicture(ColourTag::displayP3Profile, {40, 80}, "JPEG");
    upload(tagged, screen);
    upload("/api/background?set=t&page=tagged&os=ios", picture);
    upload("/api/overlay?set=t&page=tagged&os=ios", jpeg, "image/jpeg");
    const QString asset = upload("/api/layer-asset?set=t", picture)["asset"].toString();

    // The screen's address is in the document that the preview loads; the others the preview page builds itself.
    const QString page = get("/preview?set=t&page=tagged&os=ios&theme=dark").body;
    const QString screenInPreview = page.section("src=\"", 1).section(u'"', 0, 0).replace("&amp;", "&");
    ASSERT_TRUE(screenInPreview.startsWith("/api/screen?")) << page.toStdString();

    const std::tuple<const char*, QString, QByteArray, QString, QString> cases[] = {
        {"screen", tagged, screen, screenInPreview, caching::noCache},
        {"background", "/api/background?set=t&page=tagged&os=ios", picture,
         "/api/background?set=t&page=tagged&os=ios&drawn=1", caching::noStore},
        {"overlay", "/api/overlay?set=t&page=tagged&os=ios", jpeg, "/api/overlay?set=t&page=tagged&os=ios&drawn=1",
         caching::noStore},
        {"layer", "/api/layer-asset?set=t&asset=" + asset, picture, "/api/layer-asset?set=t&drawn=1&asset=" + asset,
         caching::immutable},
    };
    for (const auto& [name, plain, original, drawnAddress, cacheControl] : cases) {
        SCOPED_TRACE(name);
        const Response asStored = get(plain);
        EXPECT_EQ(asStored.body, original);
        const Response asDrawn = get(drawnAddress);
        EXPECT_FALSE(pictures::isColourManaged(asDrawn.body));
        EXPECT_EQ(QImage::fromData(asDrawn.body).size(), QImage::fromData(original).size());
        EXPECT_EQ(asDrawn.mime, asStored.mime);
        for (const Response& reply : {asStored, asDrawn})
            EXPECT_EQ(reply.headers.value("Cache-Control"), cacheControl);
    }
    EXPECT_EQ(get("/api/background?set=t&page=reference&os=ios&drawn=1").status, 404);
}

} // namespace
