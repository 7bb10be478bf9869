#include "Support/Pictures.h"

#include "Support/Async.h"
#include "Support/CmykJpegs.h"
#include "Support/Files.h"
#include "Support/Jpeg.h"

#include <QColorSpace>
#include <QImageReader>
#include <QtEndian>

#include <libheif/heif_cxx.h>

#include <cmath>
#include <cstdlib>

namespace {

Error notAPicture()
{
    return Error("That file isn’t an image.");
}

bool isHeif(const QByteArray& data)
{
    return data.mid(4, 4) == "ftyp";
}

/// The colour space that a picture names by code points (ITU-T H.273), as HEIC's "nclx" and PNG's "cICP" do. Nothing
/// for what a page cannot show as it is meant, such as the transfers of HDR video.
std::optional<QColorSpace> fromCodePoints(int primaries, int transfer)
{
    constexpr int bt709 = 1;
    constexpr int bt2020 = 9;
    constexpr int displayP3 = 12;
    const QPointF d65(0.3127, 0.3290);
    std::optional<QColorSpace::Primaries> named;
    if (primaries == bt709)
        named = QColorSpace::Primaries::SRgb;
    else if (primaries == displayP3)
        named = QColorSpace::Primaries::DciP3D65;
    else if (primaries != bt2020)
        return std::nullopt;
    const auto space = [&](QColorSpace::TransferFunction function, float gamma) {
        return named ? QColorSpace(*named, function, gamma)
                     : QColorSpace(d65, {0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}, function, gamma);
    };

    constexpr int srgb = 13;
    constexpr int linear = 8;
    constexpr int gamma22 = 4;
    constexpr int gamma28 = 5;
    switch (transfer) {
    case srgb:
        return space(QColorSpace::TransferFunction::SRgb, 0);
    case linear:
        return space(QColorSpace::TransferFunction::Linear, 0);
    case gamma22:
        return space(QColorSpace::TransferFunction::Gamma, 2.2F);
    case gamma28:
        return space(QColorSpace::TransferFunction::Gamma, 2.8F);
    case bt709:
    case 6: // BT.601
    case 14: // BT.2020, 10 bits
    case 15: { // BT.2020, 12 bits
        // Video's curve, as a table: a straight line near black, then a power.
        QList<uint16_t> table(1024);
        for (qsizetype i = 0; i < table.size(); ++i) {
            const double value = double(i) / double(table.size() - 1);
            const double light = value < 0.081 ? value / 4.5 : std::pow((value + 0.099) / 1.099, 1 / 0.45);
            table[i] = uint16_t(std::lround(light * 65535));
        }
        return named ? QColorSpace(*named, table)
                     : QColorSpace(d65, {0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}, table);
    }
    default:
        return std::nullopt;
    }
}

/// The colour that a HEIC names: an ICC profile, or else code points, as cameras write them.
std::optional<QColorSpace> heifColourSpace(const heif_image_handle* handle)
{
    QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), '\0');
    if (!profile.isEmpty()) {
        heif_image_handle_get_raw_color_profile(handle, profile.data());
        return QColorSpace::fromIccProfile(profile);
    }
    heif_color_profile_nclx* codes = nullptr;
    if (heif_image_handle_get_nclx_color_profile(handle, &codes).code != heif_error_Ok || !codes)
        return std::nullopt;
    const auto space = fromCodePoints(codes->color_primaries, codes->transfer_characteristics);
    heif_nclx_color_profile_free(codes);
    return space;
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
        if (const std::optional<QColorSpace> space = heifColourSpace(handle.get_raw_image_handle()))
            image.setColorSpace(*space);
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

/// The chunks before the pixels, by type, with their content.
QMap<QByteArrayView, QByteArrayView> pngChunksBeforePixels(const QByteArray& data)
{
    QMap<QByteArrayView, QByteArrayView> chunks;
    constexpr qsizetype signature = 8;
    constexpr qsizetype lengthAndType = 8;
    constexpr qsizetype checksum = 4;
    for (qsizetype at = signature; at + lengthAndType <= data.size();) {
        const QByteArrayView type(data.constData() + at + 4, 4);
        if (type == "IDAT")
            break;
        const qsizetype length = qFromBigEndian<quint32>(data.constData() + at);
        const qsizetype start = at + lengthAndType;
        chunks.insert(type,
                      QByteArrayView(data)
                          .sliced(std::min(start, data.size()))
                          .first(std::clamp<qsizetype>(length, 0, std::max<qsizetype>(data.size() - start, 0))));
        at = start + length + checksum;
    }
    return chunks;
}

/// The primaries and transfer of a "cICP" chunk, which a PNG's other colour chunks give way to.
std::optional<std::pair<int, int>> pngCodePoints(const QByteArray& data)
{
    const QByteArrayView codes = pngChunksBeforePixels(data).value("cICP");
    if (codes.size() < 2)
        return std::nullopt;
    return std::pair(int(uchar(codes[0])), int(uchar(codes[1])));
}

bool isColourManagedPng(const QByteArray& data)
{
    // As a browser reads them: "cICP" wins, then "sRGB", then a profile; primaries count only with a gamma.
    constexpr std::pair<int, int> srgbCodes{1, 13};
    if (const std::optional<std::pair<int, int>> codes = pngCodePoints(data))
        return *codes != srgbCodes;
    const QMap<QByteArrayView, QByteArrayView> chunks = pngChunksBeforePixels(data);
    if (chunks.contains("sRGB"))
        return false;
    return chunks.contains("iCCP") || (chunks.contains("cHRM") && chunks.contains("gAMA"));
}

bool isWebp(const QByteArray& data)
{
    return data.startsWith("RIFF") && data.mid(8, 4) == "WEBP";
}

/// The types of a WebP's chunks.
QList<QByteArrayView> webpChunks(const QByteArray& data)
{
    QList<QByteArrayView> types;
    constexpr qsizetype header = 12;
    constexpr qsizetype typeAndLength = 8;
    for (qsizetype at = header; at + typeAndLength <= data.size();) {
        types.append(QByteArrayView(data.constData() + at, 4));
        const qsizetype length = qFromLittleEndian<quint32>(data.constData() + at + 4);
        at += typeAndLength + length + (length % 2);
    }
    return types;
}

bool hasJpegProfile(const QByteArray& data)
{
    constexpr uchar profileSegment = 0xE2;
    const auto segments = jpegs::segmentsBeforePixels(data);
    return std::any_of(segments.begin(), segments.end(), [](const std::pair<uchar, QByteArrayView>& segment) {
        return segment.first == profileSegment && segment.second.startsWith("ICC_PROFILE");
    });
}

/// Compresses rows of RGB888 into a buffer of libjpeg's. Holds nothing that a jump out of libjpeg would leak.
bool compressJpeg(const QImage& image, int quality, unsigned char** buffer, unsigned long* size)
{
    jpeg_compress_struct compressor{};
    jpegs::Errors errors{};
    compressor.err = errors.installed();
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_compress(&compressor);
        return false;
    }
    jpeg_create_compress(&compressor);
    jpeg_mem_dest(&compressor, buffer, size);
    compressor.image_width = JDIMENSION(image.width());
    compressor.image_height = JDIMENSION(image.height());
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, quality, TRUE);
    for (int component = 0; component < 3; ++component) {
        compressor.comp_info[component].h_samp_factor = 1;
        compressor.comp_info[component].v_samp_factor = 1;
    }
    compressor.optimize_coding = TRUE;
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        auto* row = const_cast<JSAMPLE*>(image.constScanLine(int(compressor.next_scanline)));
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    return true;
}

/// A JPEG whose colours are sampled at every pixel: the 4:2:0 of Qt's writer costs coloured edges and text 1–2 % of
/// their colour.
QByteArray fullColourJpeg(const QImage& picture, double quality)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool isSound = compressJpeg(image, int(std::lround(quality * 100)), &buffer, &size);
    const QByteArray jpeg = isSound ? QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)) : QByteArray();
    std::free(buffer);
    if (!isSound)
        throw Error("Couldn’t encode a JPEG.");
    return jpeg;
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
    if (isWebp(data))
        return webpChunks(data).contains("ICCP");
    return data.startsWith("\xFF\xD8") && hasJpegProfile(data);
}

bool isLossy(const QByteArray& data)
{
    return data.startsWith("\xFF\xD8") || (isWebp(data) && webpChunks(data).contains("VP8 "));
}

QByteArray jpeg(const QImage& image, double quality)
{
    return fullColourJpeg(image, quality);
}

std::optional<QImage> inSrgb(const QByteArray& data)
{
    // A gamma alone decodes as a colour space of its own, but a web engine leaves such a picture's colours as they are.
    if (!isColourManaged(data))
        return std::nullopt;
    // Qt reads the inks of a CMYK JPEG, but cannot convert them through its profile.
    if (cmykJpegs::isCmyk(data))
        return cmykJpegs::inSrgb(data);
    QImage image;
    try {
        image = decode(data);
    } catch (const Error&) {
        return std::nullopt;
    }
    // Qt reads no "cICP", which wins over every other tag.
    if (const std::optional<std::pair<int, int>> codes
        = data.startsWith("\x89PNG") ? pngCodePoints(data) : std::nullopt) {
        const std::optional<QColorSpace> named = fromCodePoints(codes->first, codes->second);
        if (!named)
            return std::nullopt;
        image.setColorSpace(*named);
    }
    const QColorSpace space = image.colorSpace();
    if (!space.isValid() || space == QColorSpace::SRgb)
        return std::nullopt;

    // Converted at the picture's own depth, and only then brought down to the 8 bits that a page shows.
    image.convertToColorSpace(QColorSpace::SRgb);
    if (image.format() == QImage::Format_Grayscale16)
        image.convertTo(QImage::Format_Grayscale8);
    else if (image.depth() > 32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    return image;
}

QStringList extensions()
{
    return {"png", "jpg", "jpeg", "webp", "heic", "heif", "tif", "tiff", "gif", "bmp"};
}

} // namespace pictures
