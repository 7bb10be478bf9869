#include "Support/Pictures.h"

#include "support/TestPictures.h"
#include "support/Testing.h"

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
