#include "Support/Pictures.h"

#include "support/TestPictures.h"
#include "support/Testing.h"

#include <QColorSpace>

#include <libheif/heif_cxx.h>

namespace {

const QSize size(66, 128);

QByteArray redHeic()
{
    heif::Image image;
    image.create(size.width(), size.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB);
    image.add_plane(heif_channel_interleaved, size.width(), size.height(), 8);
    int stride = 0;
    uint8_t* plane = image.get_plane(heif_channel_interleaved, &stride);
    QImage(plane, size.width(), size.height(), stride, QImage::Format_RGB888).fill(Qt::red);

    heif::Context context;
    heif::Encoder encoder(heif_compression_HEVC);
    context.encode_image(image, encoder);
    QTemporaryFile file;
    file.open();
    context.write_to_file(file.fileName().toStdString());
    return file.readAll();
}

} // namespace

TEST(Pictures, ReadsTheColoursOfAHeicThatCodePointsName)
{
    const QImage image = pictures::decode(heicWithCodePoints(size));
    EXPECT_EQ(image.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    const QColor top = image.pixelColor(0, 0);
    EXPECT_LT(std::max({std::abs(top.red() - 200), std::abs(top.green() - 40), std::abs(top.blue() - 40)}), 4)
        << top.name().toStdString();
}

TEST(Pictures, PassesOnWhatTheWebEngineShows)
{
    for (const char* format : {"png", "jpeg", "webp"}) {
        const QByteArray data = testPicture(Qt::red, size, format);
        const Picture picture = await(pictures::fromBytes(data));
        EXPECT_EQ(picture.data, data);
        EXPECT_EQ(picture.mime, QString("image/") + format);
    }
}

TEST(Pictures, ConvertsOtherFormatsToPng)
{
    for (const QByteArray& data : {redHeic(), testPicture(Qt::red, size, "TIFF")}) {
        const Picture picture = await(pictures::fromBytes(data));
        EXPECT_EQ(picture.mime, "image/png");
        const QImage image = QImage::fromData(picture.data, "PNG");
        ASSERT_EQ(image.size(), size);
        const QColor corner = image.pixelColor(size.width() - 1, size.height() - 1);
        EXPECT_GT(corner.red(), 240);
        EXPECT_LT(corner.blue(), 15);
        EXPECT_EQ(corner.alpha(), 255);
    }
}

TEST(Pictures, RefusesWhatIsNoPicture)
{
    for (const QByteArray& data : {QByteArray(), QByteArray("notes"), testPicture().left(40), redHeic().left(60)})
        EXPECT_EQ(failureOf(pictures::fromBytes(data)), "That file isn’t an image.");
    EXPECT_EQ(failureOf(pictures::fromImage({})), "That file isn’t an image.");
    EXPECT_EQ(failureOf(pictures::fromFile("/nowhere/home.png")), "Couldn’t read “home.png”.");
}

TEST(Pictures, TellsWhichPicturesAWebEngineConvertsTheColoursOf)
{
    const QByteArray displayP3 = taggedPicture(ColourTag::displayP3Profile);
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"untagged PNG", taggedPicture(ColourTag::none), false},
        {"PNG that says sRGB", taggedPicture(ColourTag::srgb), false},
        {"PNG with a gamma alone", taggedPicture(ColourTag::gammaAlone), false},
        {"PNG with a profile", displayP3, true},
        {"PNG with primaries and a gamma", taggedPicture(ColourTag::primariesAndGamma), true},
        {"untagged JPEG", taggedPicture(ColourTag::none, {40, 80}, "JPEG"), false},
        {"JPEG with a profile", taggedPicture(ColourTag::displayP3Profile, {40, 80}, "JPEG"), true},
        {"PNG cut inside its profile's chunk", displayP3.first(40), false},
        {"JPEG cut after its start", QByteArray("\xFF\xD8\xFF\xE2\x00"), false},
        {"no picture", QByteArray("notes"), false},
    };
    for (const auto& [name, data, isConverted] : cases)
        EXPECT_EQ(pictures::isColourManaged(data), isConverted) << name;
}

TEST(Pictures, ConvertsWideColoursToUntaggedSrgb)
{
    for (const QByteArray& data :
         {taggedPicture(ColourTag::displayP3Profile), taggedPicture(ColourTag::primariesAndGamma),
          taggedPicture(ColourTag::displayP3Profile, {40, 80}, "PNG", 128)}) {
        const std::optional<QImage> converted = pictures::inSrgb(data);
        ASSERT_TRUE(converted);
        EXPECT_FALSE(converted->colorSpace().isValid());
        EXPECT_LE(converted->depth(), 32);
        EXPECT_EQ(converted->size(), QSize(40, 80));
        // (200, 40, 40) in Display P3 is a red that sRGB barely reaches.
        const QColor red = converted->pixelColor(0, 0);
        EXPECT_NEAR(red.red(), 220, 2);
        EXPECT_NEAR(red.green(), 0, 2);
        EXPECT_NEAR(red.blue(), 18, 2);
        EXPECT_EQ(red.alpha(), converted->hasAlphaChannel() ? 128 : 255);
    }
    for (const QByteArray& data : {taggedPicture(ColourTag::none), taggedPicture(ColourTag::srgb),
                                   taggedPicture(ColourTag::gammaAlone), QByteArray("notes")})
        EXPECT_FALSE(pictures::inSrgb(data));
}
