/*
 * Tests how pictures are recognised, converted and brought to sRGB. The helpers build the inputs
 * in memory, some by editing the bytes of a JPEG: adding segments, splitting a profile or changing
 * the size in its header. The tests then follow two paths. One leads through fromBytes, which
 * passes web formats on and turns the rest into PNG; the other through isColourManaged and inSrgb,
 * which convert colours or give nothing when there is nothing to convert or the data does not add
 * up.
 */
#include "Support/Pictures.h"

#include "Support/Jpeg.h"
#include "support/TestPictures.h"
#include "support/Testing.h"

#include <QColorSpace>
#include <QtEndian>

#include <libheif/heif_cxx.h>

namespace {

const QSize size(66, 128);

QByteArray redHeic()
{
    heif::Image image;
    image.create(size.width(), size.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB);
    image.add_plane(heif_channel_interleaved, size.width(), size.height(), 8);
    // The encoder's library may pad its rows, so the stride has to come from it and not from the
    // width.
    int stride = 0;
    uint8_t* plane = image.get_plane(heif_channel_interleaved, &stride);
    // The QImage only wraps the plane's memory, so filling it paints the HEIC image itself.
    QImage(plane, size.width(), size.height(), stride, QImage::Format_RGB888).fill(Qt::red);

    heif::Context context;
    heif::Encoder encoder(heif_compression_HEVC);
    context.encode_image(image, encoder);
    QTemporaryFile file;
    // A temporary file has no name until it is opened. It is written under that name and then read
    // back through this handle, which still stands at the start.
    file.open();
    context.write_to_file(file.fileName().toStdString());
    return file.readAll();
}

/// The JPEG with a segment of this marker right after its start.
QByteArray withSegment(const QByteArray& jpeg, uchar marker, const QByteArray& content)
{
    // A segment's length counts its own two bytes but not the marker, and is written with the high
    // byte first.
    const qsizetype length = content.size() + 2;
    // The first two bytes are the JPEG's start marker, which has to stay in front of every
    // segment.
    return jpeg.first(2) + char(0xFF) + char(marker) + char(length >> 8) + char(length & 0xFF) + content
        + jpeg.sliced(2);
}

/// The JPEG with the profile in segments of its own, as image editors write it.
QByteArray withProfile(QByteArray jpeg, const QByteArray& profile)
{
    // A segment's length goes up to 65535. The length field takes 2 bytes, the profile's label 12,
    // and the piece's number and the total 1 each, which leaves 65519.
    constexpr qsizetype largestPiece = 65519;
    // Rounds up, so 65520 bytes need two pieces. An empty profile gives none and leaves the JPEG
    // as it was.
    const qsizetype pieces = (profile.size() + largestPiece - 1) / largestPiece;
    // Each segment goes in right after the start and pushes the others back, so the last piece is
    // added first to end up in order.
    for (qsizetype piece = pieces - 1; piece >= 0; --piece) {
        // Twelve bytes take in the zero that ends the label. The pieces are numbered from one.
        jpeg = withSegment(jpeg, 0xE2,
                           QByteArray("ICC_PROFILE", 12) + char(piece + 1) + char(pieces)
                               + profile.mid(piece * largestPiece, largestPiece));
    }
    return jpeg;
}

/// The JPEG with another size in its frame's header.
QByteArray claimingSize(QByteArray jpeg, int width, int height)
{
    for (const auto& [marker, content] : jpegs::segmentsBeforePixels(jpeg)) {
        if (marker == 0xC0) {
            // Kept as an offset because data() may detach the array from the bytes that content
            // points to.
            const qsizetype at = content.data() - jpeg.constData();
            // The frame's header starts with one byte of precision, followed by the height and the
            // width in two bytes each.
            qToBigEndian<quint16>(quint16(height), jpeg.data() + at + 1);
            qToBigEndian<quint16>(quint16(width), jpeg.data() + at + 3);
        }
    }
    return jpeg;
}

} // namespace

TEST(Pictures, ReadsTheColoursOfAHeicThatCodePointsName)
{
    const QImage image = pictures::decode(heicWithCodePoints(size));
    EXPECT_EQ(image.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    const QColor top = image.pixelColor(0, 0);
    // HEIC loses a little in compression, hence the margin around (200, 40, 40). The values are
    // still those of Display P3, not converted.
    EXPECT_LT(std::max({std::abs(top.red() - 200), std::abs(top.green() - 40), std::abs(top.blue() - 40)}), 4)
        << top.name().toStdString();
}

TEST(Pictures, PassesOnWhatTheWebEngineShows)
{
    for (const char* format : {"png", "jpeg", "webp"}) {
        const QByteArray data = testPicture(Qt::red, size, format);
        const Picture picture = await(pictures::fromBytes(data));
        // The very same bytes, so nothing was decoded and compressed again.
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
        // The far corner would show wrong colours if rows were read with the wrong stride.
        const QColor corner = image.pixelColor(size.width() - 1, size.height() - 1);
        EXPECT_GT(corner.red(), 240);
        EXPECT_LT(corner.blue(), 15);
        EXPECT_EQ(corner.alpha(), 255);
    }
}

TEST(Pictures, RefusesWhatIsNoPicture)
{
    // The shortened pictures still begin like a PNG and a HEIC, so recognising the start is not
    // enough to accept them.
    for (const QByteArray& data : {QByteArray(), QByteArray("notes"), testPicture().left(40), redHeic().left(60)})
        EXPECT_EQ(failureOf(pictures::fromBytes(data)), "That file isn’t an image.");
    EXPECT_EQ(failureOf(pictures::fromImage({})), "That file isn’t an image.");
    EXPECT_EQ(failureOf(pictures::fromFile("/nowhere/home.png")), "Couldn’t read “home.png”.");
}

TEST(Pictures, TellsWhichPicturesAWebEngineConvertsTheColoursOf)
{
    // A tag counts only when it changes the colours: one that says sRGB, or a gamma without
    // primaries, does not. The PNG of 40 bytes ends 7 bytes into the chunk after its header, since
    // the signature takes 8 and the header chunk 25. The cut JPEG stops after the marker, as the
    // zero ends the string before any length.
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
        // The colours are now plain sRGB, and the tag must go so that nobody converts them twice.
        EXPECT_FALSE(converted->colorSpace().isValid());
        EXPECT_LE(converted->depth(), 32);
        EXPECT_EQ(converted->size(), QSize(40, 80));
        // (200, 40, 40) in Display P3 is a red that sRGB barely reaches.
        const QColor red = converted->pixelColor(0, 0);
        EXPECT_NEAR(red.red(), 220, 2);
        EXPECT_NEAR(red.green(), 0, 2);
        EXPECT_NEAR(red.blue(), 18, 2);
        // The third picture is half transparent, and its alpha must come through the conversion
        // unchanged.
        EXPECT_EQ(red.alpha(), converted->hasAlphaChannel() ? 128 : 255);
    }
    // No conversion needed gives no image at all, the same answer as for data that is no picture.
    for (const QByteArray& data : {taggedPicture(ColourTag::none), taggedPicture(ColourTag::srgb),
                                   taggedPicture(ColourTag::gammaAlone), QByteArray("notes")})
        EXPECT_FALSE(pictures::inSrgb(data));
}

TEST(Pictures, ConvertsTheInksOfACmykJpegThroughItsProfile)
{
    const QImage bands = QImage::fromData(taggedPicture(ColourTag::none, size));
    // The same inks are stored in both ways a JPEG knows, directly and as YCCK, and both must come
    // out alike.
    for (const bool ycck : {false, true}) {
        SCOPED_TRACE(ycck ? "YCCK" : "CMYK");
        const QByteArray cmyk = cmykJpeg(bands, cmykProfile(), ycck);
        ASSERT_TRUE(pictures::isColourManaged(cmyk));
        const std::optional<QImage> converted = pictures::inSrgb(cmyk);
        ASSERT_TRUE(converted);
        EXPECT_FALSE(converted->colorSpace().isValid());
        EXPECT_EQ(converted->size(), size);
        // The perceptual table tints every colour towards red and blue; Qt's own reading of the inks leaves them.
        const QColor asQtReadsIt = QImage::fromData(cmyk).pixelColor(0, 0);
        // Qt's reading leaves the profile aside and serves as the baseline. A conversion that
        // ignored the profile too would differ by nothing and fail the two checks after it.
        EXPECT_NEAR(asQtReadsIt.red(), 200, 4);
        const QColor red = converted->pixelColor(0, 0);
        EXPECT_GT(red.red() - asQtReadsIt.red(), 10) << red.name().toStdString();
        EXPECT_LT(red.green() - asQtReadsIt.green(), -10) << red.name().toStdString();
    }
    EXPECT_FALSE(pictures::inSrgb(cmykJpeg(bands, {}))) << "nothing says what its inks mean";

    // Turned a quarter as cameras record it: its red top comes out on the right, its yellow foot on the left.
    const QByteArray quarterTurn("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
    const std::optional<QImage> upright
        = pictures::inSrgb(withSegment(cmykJpeg(bands, cmykProfile()), 0xE1, quarterTurn));
    ASSERT_TRUE(upright);
    // 66 by 128 becomes 128 by 66. Green tells the bands apart, low in the red and high in the
    // yellow.
    EXPECT_EQ(upright->size(), size.transposed());
    EXPECT_LT(upright->pixelColor(upright->width() - 1, 0).green(), 80);
    EXPECT_GT(upright->pixelColor(0, 0).green(), 150);
}

TEST(Pictures, LeavesACmykJpegWhoseProfileOrPixelsAreUnsoundAsItIs)
{
    const QImage bands = QImage::fromData(taggedPicture(ColourTag::none, size));
    const QByteArray profile = cmykProfile();
    QByteArray claimingToBeHuge = profile;
    // An ICC profile begins with its own size in four bytes, which now claims almost 4 GB.
    qToBigEndian<quint32>(0xFFFFFFF0, claimingToBeHuge.data());
    QByteArray otherSpace = profile;
    // The colour space of the profile's data stands at byte 16 as four letters, so the space after
    // "RGB" is part of it.
    otherSpace.replace(16, 4, "RGB ");
    const QByteArray sound = cmykJpeg(bands, profile);
    QByteArray piecesOutOfOrder = sound;
    // The piece's number follows the twelve bytes of the label; 9 does not fit a profile that
    // starts with piece 1.
    piecesOutOfOrder[sound.indexOf("ICC_PROFILE") + 12] = 9;
    // Each case spoils one thing: the profile, its match with the pixels, or the pixels
    // themselves. Three times the height is the subtle one, as it claims 384 rows where 128 are
    // stored. All must give no image instead of a partly filled one.
    const std::tuple<const char*, QByteArray> cases[] = {
        {"profile cut short", cmykJpeg(bands, profile.first(profile.size() / 2))},
        {"profile claiming to be huge", cmykJpeg(bands, claimingToBeHuge)},
        {"no profile at all", cmykJpeg(bands, QByteArray(5000, 'x'))},
        {"profile's pieces out of order", piecesOutOfOrder},
        {"RGB profile on inks", cmykJpeg(bands, QColorSpace(QColorSpace::DisplayP3).iccProfile())},
        {"profile that says RGB on inks", cmykJpeg(bands, otherSpace)},
        {"CMYK profile on RGB pixels", withProfile(testPicture(Qt::red, size, "JPEG"), profile)},
        {"pixels cut short", sound.first(sound.size() * 2 / 3)},
        {"pixels lying about their size", claimingSize(sound, 60000, 60000)},
        {"pixels lying about their height", claimingSize(sound, size.width(), size.height() * 3)},
    };
    for (const auto& [name, data] : cases)
        EXPECT_FALSE(pictures::inSrgb(data)) << name;
}
