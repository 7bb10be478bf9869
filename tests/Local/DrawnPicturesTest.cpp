/*
 * Checks that pictures with colour profiles or tags are served as they arrived, while composed
 * pages draw them from copies converted to sRGB. Tests upload a picture, read the file that a page
 * would embed, and look at the composed page's pixels. Those are compared with known colours, or
 * with a second page that holds the web engine's own drawing of the same picture. Other tests
 * settle which format a copy has, which pictures get none, and that a replaced or rewritten
 * picture does not leave an old copy or page in use.
 */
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
#include <QPainter>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

/// The iPhone's screen: 393 × 852 points at 3 pixels each.
const QSize screenSize(1179, 2556);

const QString tagged = "/api/screen?set=t&page=tagged&os=ios";

/// The share of the pixels whose colours differ by more than 1.5 %.
double differing(const QImage& one, const QImage& other)
{
    EXPECT_EQ(one.size(), other.size());
    // This is 3.825, and channel values are whole numbers, so a pixel counts as soon as one of its
    // channels is off by 4.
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
    // A writer that fell back to 8 bits would turn the 16-bit case into a repeat of the plain one
    // without anyone noticing.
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

    // Takes the same way as a composed page: the function that prepares a picture for embedding
    // gives it as base64, which is decoded here to the bytes of the file. Depending on the
    // picture, these are the original or its sRGB copy.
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
        // At 3 pixels a point, 393 × 852 points are exactly the 1179 × 2556 pixels of a
        // screen-sized picture, so the engine draws it without scaling. A margin or an inline
        // image's gap would shift the drawing against the uploaded one.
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
    // An upload goes through the server, which makes the copy at once. The other way writes the
    // file straight into the library, so its copy can only be made when the picture is first
    // drawn.
    enum class Arrival { upload, olderLibrary };
    // The web engine reads neither code points nor grey profiles: it draws the same colours tagged in another way.
    const QImage bands = QImage::fromData(taggedPicture(ColourTag::none, screenSize));
    const QColorSpace greyGamma(QColorSpace::Primaries::SRgb, 1.8F);
    // Black and the darkest colours, where a conversion that compensates for black differs most.
    QImage shadows = bands.copy();
    shadows.fill(Qt::black);
    // The top quarter stays black. The bands below are (20, 20, 45), (40, 20, 30) and (60, 20,
    // 15), each 639 pixels high.
    for (int band = 1; band < 4; ++band)
        QPainter(&shadows).fillRect(0, band * screenSize.height() / 4, screenSize.width(), screenSize.height() / 4,
                                    QColor(band * 20, 20, 60 - band * 15));
    // The fields are the name, the picture, its type, the way it arrives and the picture that the
    // engine draws for comparison. An empty last field means that the engine draws the original
    // itself.
    const std::tuple<const char*, QByteArray, QString, Arrival, QByteArray> cases[] = {
        {"P3 profile", taggedPicture(ColourTag::displayP3Profile, screenSize), "image/png", Arrival::upload, {}},
        {"primaries and gamma",
         taggedPicture(ColourTag::primariesAndGamma, screenSize),
         "image/png",
         Arrival::upload,
         {}},
        {"16 bits, P3 profile",
         inSixteenBits(taggedPicture(ColourTag::displayP3Profile, screenSize)),
         "image/png",
         Arrival::upload,
         {}},
        {"JPEG, P3 profile",
         taggedPicture(ColourTag::displayP3Profile, screenSize, "JPEG"),
         "image/jpeg",
         Arrival::upload,
         {}},
        {"P3 profile, stored before there were copies",
         taggedPicture(ColourTag::displayP3Profile, screenSize),
         "image/png",
         Arrival::olderLibrary,
         {}},
        {"code points alone", taggedPicture(ColourTag::codePoints, screenSize), "image/png", Arrival::upload,
         retagged(bands, QColorSpace::DisplayP3, "PNG")},
        {"JPEG of coloured detail, P3 profile",
         retagged(colourfulDetail(screenSize), QColorSpace::DisplayP3, "JPEG", 90),
         "image/jpeg",
         Arrival::upload,
         {}},
        {"JPEG of coloured detail, Adobe RGB profile",
         retagged(colourfulDetail(screenSize), QColorSpace::AdobeRgb, "JPEG", 90),
         "image/jpeg",
         Arrival::upload,
         {}},
        {"palette, P3 profile", formedPicture(PixelForm::palette, screenSize), "image/png", Arrival::upload, {}},
        {"greys, grey profile", formedPicture(PixelForm::grey, screenSize), "image/png", Arrival::upload,
         retagged(bands.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32), greyGamma,
                  "PNG")},
        {"WebP, P3 profile",
         taggedPicture(ColourTag::displayP3Profile, screenSize, "WEBP"),
         "image/webp",
         Arrival::upload,
         {}},
        {"CMYK JPEG with a profile", cmykJpeg(bands, cmykProfile()), "image/jpeg", Arrival::upload, {}},
        {"CMYK JPEG of shadows with a profile", cmykJpeg(shadows, cmykProfile()), "image/jpeg", Arrival::upload, {}},
        {"YCCK JPEG of coloured detail with a profile",
         cmykJpeg(colourfulDetail(screenSize), cmykProfile(), true),
         "image/jpeg",
         Arrival::upload,
         {}},
    };
    for (const auto& [name, original, mime, arrival, reference] : cases) {
        SCOPED_TRACE(name);
        // The case that writes its file directly comes after a JPEG, whose file would otherwise
        // stay beside the new PNG as a second screen of the same page.
        files::remove(options.library.screens() + "/t-tagged-ios.jpg");
        if (arrival == Arrival::upload)
            upload(tagged, original, mime);
        else
            files::write(options.library.screens() + "/t-tagged-ios.png", original);
        EXPECT_EQ(copies().isEmpty(), arrival == Arrival::olderLibrary) << "made as the picture arrived";
        EXPECT_EQ(get(tagged).body, original);

        // For the picture written directly into the library, this call is what makes the copy.
        const QByteArray copy = drawnScreen("tagged");
        EXPECT_TRUE(copy != original) << "drawn from the original";
        EXPECT_FALSE(pictures::isColourManaged(copy));
        EXPECT_EQ(QImage::fromData(copy).size(), screenSize);

        // A separate reference is sent with the original's type, so it has to be in the same
        // format. The two cases that have one use PNG for both.
        storeAsTheEngineDrawsIt("reference", reference.isEmpty() ? original : reference, mime);
        // Of the 1242 × 2688 = 3,338,496 pixels of a page, at most 16,692 may differ noticeably.
        // That leaves room for rounding and lossy compression, but not for a band in the wrong
        // colour.
        EXPECT_LT(differing(page("tagged"), page("reference")), 0.005);
        // Copies left behind would make the next round's check on arrival look at this round's
        // picture.
        QDir(options.library.srgbCopies()).removeRecursively();
    }
}

TEST_F(DrawnPictures, ACopyHasTheFormOfItsPicture)
{
    // Finds the frame header of a baseline or progressive JPEG; indexOf gives -1 for the marker
    // that is absent, so the larger result is the one found. The sampling byte of the first
    // component follows 2 bytes of marker, 2 of length, 1 of precision, 4 of height and width, 1
    // of component count and 1 of component id, which makes 11. Without either marker the result
    // is 0, which matches no valid sampling.
    const auto firstChromaSampling = [](const QByteArray& jpeg) {
        const qsizetype frame = std::max(jpeg.indexOf("\xFF\xC0"), jpeg.indexOf("\xFF\xC2"));
        return frame < 0 ? 0 : int(uchar(jpeg.at(frame + 11)));
    };
    // One sample across and one down for the first component, which is brightness. A JPEG that
    // stores colour at half the resolution usually has 0x22 here, and coloured edges would blur in
    // the copy.
    constexpr int everyPixel = 0x11;
    // The type and the pixel format are those expected of the copy, not of the original. A lossy
    // WebP thus becomes a JPEG and a lossless one a PNG, while palettes and greys keep their
    // compact form.
    const std::tuple<const char*, QByteArray, QString, QImage::Format> cases[] = {
        {"palette", formedPicture(PixelForm::palette), "image/png", QImage::Format_Indexed8},
        {"greys", formedPicture(PixelForm::grey), "image/png", QImage::Format_Grayscale8},
        {"JPEG", taggedPicture(ColourTag::displayP3Profile, {40, 80}, "JPEG"), "image/jpeg", QImage::Format_RGB32},
        {"lossy WebP", taggedPicture(ColourTag::displayP3Profile, {40, 80}, "WEBP"), "image/jpeg",
         QImage::Format_RGB32},
        {"CMYK JPEG", cmykJpeg(QImage::fromData(taggedPicture(ColourTag::none)), cmykProfile()), "image/jpeg",
         QImage::Format_RGB32},
        {"lossless WebP",
         retagged(QImage::fromData(taggedPicture(ColourTag::none)), QColorSpace::DisplayP3, "WEBP", 100), "image/png",
         QImage::Format_RGB32},
    };
    for (const auto& [name, original, mime, format] : cases) {
        SCOPED_TRACE(name);
        upload(tagged, original, images::sniffMime(original, "x.webp"));
        const QByteArray copy = drawnScreen("tagged");
        EXPECT_NE(copy, original);
        EXPECT_EQ(images::sniffMime(copy, {}), mime);
        EXPECT_EQ(QImage::fromData(copy).format(), format);
        if (mime == u"image/jpeg")
            EXPECT_EQ(firstChromaSampling(copy), everyPixel);
    }
}

TEST_F(DrawnPictures, APictureRewrittenInPlaceIsDrawnAnew)
{
    // Of one size, so that the file keeps its inode, its size and, once set back, its time. Readers stop at the end.
    QByteArray red = inDisplayP3(Qt::red, screenSize);
    QByteArray green = inDisplayP3(Qt::green, screenSize);
    const qsizetype size = std::max(red.size(), green.size());
    red.resize(size, '\0');
    green.resize(size, '\0');

    upload(tagged, red);
    // The point (621, 1344) is the middle of the 1242 × 2688 page, which the screen covers.
    // Composing the page here also fills the caches with the red picture, without which the later
    // check would prove nothing.
    EXPECT_GT(page("tagged").pixelColor(621, 1344).red(), 200);
    const QString path = findScreen(options.library, {.set = "t", .page = "tagged", .os = "ios"}).value();
    const QByteArray native = QFile::encodeName(path);
    struct stat before{};
    ASSERT_EQ(::stat(native.constData(), &before), 0);
    QFile file(path);
    // Opening for reading and writing neither replaces nor empties the file, so the new bytes land
    // in the same inode from its start.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(green), size);
    // Closing writes out what QFile still buffers. If that happened after the times were set back,
    // the modification time would move again.
    file.close();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);
    struct stat after{};
    ASSERT_EQ(::stat(native.constData(), &after), 0);
    // Makes sure that inode, size and modification time really are the same, so that a cache
    // relying on these three alone would still serve red. The change time is left out: the system
    // moves it forward, and utimensat cannot set it back.
    ASSERT_EQ(std::tuple(after.st_ino, after.st_size, after.st_mtim.tv_sec, after.st_mtim.tv_nsec),
              std::tuple(before.st_ino, before.st_size, before.st_mtim.tv_sec, before.st_mtim.tv_nsec));

    // Neither the copy nor the cached page is taken for the new picture.
    const QColor middle = page("tagged").pixelColor(621, 1344);
    EXPECT_GT(middle.green(), 200) << middle.name().toStdString();
    EXPECT_LT(middle.red(), 100) << middle.name().toStdString();
}

TEST_F(DrawnPictures, AHeicWhoseColoursOnlyCodePointsNameIsDrawnInThem)
{
    // The HEIC is converted before the upload, so this covers the colours through both steps:
    // conversion to a stored format, then drawing. The reference has the same bands tagged with a
    // profile, which the engine does read.
    const Picture converted = await(pictures::fromBytes(heicWithCodePoints(screenSize)));
    upload(tagged, converted.data, converted.mime);
    const QImage bands = QImage::fromData(taggedPicture(ColourTag::none, screenSize));
    storeAsTheEngineDrawsIt("reference", retagged(bands, QColorSpace::DisplayP3, "PNG"), "image/png");
    EXPECT_LT(differing(page("tagged"), page("reference")), 0.005);
}

TEST_F(DrawnPictures, APictureThatTheEngineDrawsAsItIsIsNotCopied)
{
    // The fourth picture names sRGB through an embedded profile, so the mere presence of a profile
    // must not lead to a copy.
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
    // Looks for picture names instead of an empty folder, so files of other kinds there do not
    // count.
    EXPECT_EQ(copies().filter(".png"), QStringList());
}

TEST_F(DrawnPictures, ACmykJpegWhoseProfileCannotBeUsedIsDrawnAsItIs)
{
    const QImage bands = QImage::fromData(taggedPicture(ColourTag::none, screenSize));
    const QByteArray profile = cmykProfile();
    // The first profile is cut in half and cannot be read. The second is whole but describes RGB,
    // which does not fit a picture with four inks.
    for (const QByteArray& original : {cmykJpeg(bands, profile.first(profile.size() / 2)),
                                       cmykJpeg(bands, QColorSpace(QColorSpace::DisplayP3).iccProfile())}) {
        upload(tagged, original, "image/jpeg");
        EXPECT_EQ(drawnScreen("tagged"), original);
        // The page must still be composed at its full size; its colours are not checked, as there
        // is no usable profile to judge them by.
        EXPECT_EQ(page("tagged").size(), QSize(1242, 2688));
    }
    EXPECT_EQ(copies().filter(QRegularExpression("\\.(jpg|png)$")), QStringList());
}

TEST_F(DrawnPictures, AReplacedPictureIsDrawnAnew)
{
    // The second round uploads to the same address after the red page was composed, so an old copy
    // or cached page would show up as too little blue.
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

    // Half-transparent, because a copy in a format without alpha would come back with 255 instead
    // of 128 and hide what lies under the layer.
    const QByteArray layer = taggedPicture(ColourTag::displayP3Profile, {40, 80}, "PNG", 128);
    const QString asset = upload("/api/layer-asset?set=t", layer)["asset"].toString();
    EXPECT_EQ(get("/api/layer-asset?set=t&asset=" + asset).body, layer);
    const QJsonObject style{{"layers", QJsonArray{QJsonObject{{"kind", "image"}, {"asset", asset}}}}};
    // The result maps each asset to a data address, whose base64 part starts after the first
    // comma.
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
    // Takes the first src attribute up to its closing quote. Inside HTML the address has its
    // ampersands written as entities, which must be undone before it can be requested.
    const QString screenInPreview = page.section("src=\"", 1).section(u'"', 0, 0).replace("&amp;", "&");
    ASSERT_TRUE(screenInPreview.startsWith("/api/screen?")) << page.toStdString();

    // The fields are the name, the plain address, the original, the address that asks for the
    // drawn form, and the caching rule expected of both replies.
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
        // For these PNG and JPEG pictures the copy keeps the original's type, so a caller sees no
        // difference but the colours.
        EXPECT_EQ(asDrawn.mime, asStored.mime);
        // Both forms of a layer are immutable, which works because they have different addresses:
        // a browser that keeps one does not show it for the other.
        for (const Response& reply : {asStored, asDrawn})
            EXPECT_EQ(reply.headers.value("Cache-Control"), cacheControl);
    }
    // This page was given no background, and asking for the drawn form of a missing picture has to
    // fail like any missing one.
    EXPECT_EQ(get("/api/background?set=t&page=reference&os=ios&drawn=1").status, 404);
}

} // namespace
