#include "Support/Pictures.h"

#include "Support/Async.h"
#include "Support/Files.h"

#include <QColorSpace>
#include <QImageReader>

#include <libheif/heif_cxx.h>

namespace {

Error notAPicture()
{
    return Error("That file isn’t an image.");
}

bool isHeif(const QByteArray& data)
{
    return data.mid(4, 4) == "ftyp";
}

QImage decodeHeif(const QByteArray& data)
{
    try {
        heif::Context context;
        context.read_from_memory_without_copy(data.constData(), data.size());
        heif::ImageHandle handle = context.get_primary_image_handle();
        const heif::Image pixels = handle.decode_image(heif_colorspace_RGB, heif_chroma_interleaved_RGBA);

        constexpr heif_channel channel = heif_channel_interleaved;
        int stride = 0;
        const uint8_t* plane = pixels.get_plane(channel, &stride);
        const QImage::Format format = handle.has_alpha_channel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888;
        QImage image = QImage(plane, pixels.get_width(channel), pixels.get_height(channel), stride, format).copy();

        // Phones save in Display P3, which looks washed out without its profile.
        QByteArray profile(heif_image_handle_get_raw_color_profile_size(handle.get_raw_image_handle()), '\0');
        if (!profile.isEmpty()) {
            heif_image_handle_get_raw_color_profile(handle.get_raw_image_handle(), profile.data());
            image.setColorSpace(QColorSpace::fromIccProfile(profile));
        }
        return image;
    } catch (const heif::Error&) {
        return {};
    }
}

QByteArray formatOf(QByteArray data)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

Picture asPng(const QImage& image)
{
    constexpr int lightCompression = 80;
    QBuffer buffer;
    if (!image.save(&buffer, "PNG", lightCompression))
        throw notAPicture();
    return {buffer.data(), "image/png"};
}

Picture prepare(const QByteArray& data)
{
    // Decoded even when it is passed on, so that a file which only begins like a picture replaces nothing.
    const QImage image = pictures::decode(data);
    const QByteArray format = formatOf(data);
    if (format == "png" || format == "jpeg" || format == "webp")
        return {data, "image/" + format};
    return asPng(image);
}

} // namespace

namespace pictures {

QCoro::Task<Picture> fromBytes(QByteArray data)
{
    return inBackground([data] { return prepare(data); });
}

QCoro::Task<Picture> fromFile(QString path)
{
    return inBackground([path] {
        const std::optional<QByteArray> data = files::read(path);
        if (!data)
            throw Error("Couldn’t read “" + QFileInfo(path).fileName() + "”.");
        return prepare(*data);
    });
}

QCoro::Task<Picture> fromImage(QImage image)
{
    return inBackground([image] { return asPng(image); });
}

QImage decode(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage image = isHeif(data) ? decodeHeif(data) : reader.read();
    if (image.isNull())
        throw notAPicture();
    return image;
}

QStringList extensions()
{
    return {"png", "jpg", "jpeg", "webp", "heic", "heif", "tif", "tiff", "gif", "bmp"};
}

} // namespace pictures
