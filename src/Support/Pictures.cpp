#include "Support/Pictures.h"

#include "Support/Async.h"
#include "Support/Files.h"

#include <QColorSpace>
#include <QImageReader>
#include <QtEndian>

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

// Qt tells a picture's colour space only once it has decoded every pixel. The chunks before the pixels tell at once.

/// The types of the chunks before the pixels.
QList<QByteArrayView> pngChunksBeforePixels(const QByteArray& data)
{
    QList<QByteArrayView> types;
    constexpr qsizetype signature = 8;
    constexpr qsizetype lengthAndType = 8;
    constexpr qsizetype checksum = 4;
    for (qsizetype at = signature; at + lengthAndType <= data.size();) {
        const QByteArrayView type(data.constData() + at + 4, 4);
        if (type == "IDAT")
            break;
        types.append(type);
        at += lengthAndType + qFromBigEndian<quint32>(data.constData() + at) + checksum;
    }
    return types;
}

bool isColourManagedPng(const QByteArray& data)
{
    // As a browser reads them: "sRGB" wins, then a profile; primaries count only with a gamma.
    const QList<QByteArrayView> chunks = pngChunksBeforePixels(data);
    if (chunks.contains("sRGB"))
        return false;
    return chunks.contains("iCCP") || (chunks.contains("cHRM") && chunks.contains("gAMA"));
}

bool hasJpegProfile(const QByteArray& data)
{
    constexpr uchar profileSegment = 0xE2;
    constexpr uchar pixelsStart = 0xDA;
    constexpr qsizetype startOfImage = 2;
    for (qsizetype at = startOfImage; at + 4 <= data.size() && uchar(data[at]) == 0xFF;) {
        const uchar marker = uchar(data[at + 1]);
        if (marker == pixelsStart)
            break;
        if (marker == profileSegment && QByteArrayView(data).sliced(at + 4).startsWith("ICC_PROFILE"))
            return true;
        at += 2 + qFromBigEndian<quint16>(data.constData() + at + 2);
    }
    return false;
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

bool isColourManaged(const QByteArray& data)
{
    if (data.startsWith("\x89PNG"))
        return isColourManagedPng(data);
    return data.startsWith("\xFF\xD8") && hasJpegProfile(data);
}

std::optional<QImage> inSrgb(const QByteArray& data)
{
    // A gamma alone decodes as a colour space of its own, but a web engine leaves such a picture's colours as they are.
    if (!isColourManaged(data))
        return std::nullopt;
    QImage image;
    try {
        image = decode(data);
    } catch (const Error&) {
        return std::nullopt;
    }
    const QColorSpace space = image.colorSpace();
    if (!space.isValid() || space == QColorSpace::SRgb)
        return std::nullopt;

    // Converted at the picture's own depth, and only then brought down to the 8 bits that a page shows.
    image.convertToColorSpace(QColorSpace::SRgb);
    if (image.depth() > 32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    return image;
}

QStringList extensions()
{
    return {"png", "jpg", "jpeg", "webp", "heic", "heif", "tif", "tiff", "gif", "bmp"};
}

} // namespace pictures
