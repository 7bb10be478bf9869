#include "Support/CmykJpegs.h"

#include "Support/Jpeg.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

#include <cstdlib>
#include <memory>

#include <lcms2.h>

namespace {

/// What the header of a CMYK JPEG says. The profile is libjpeg's, allocated with malloc: its reader frees it.
struct Header {
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    bool isCmyk = false;
    /// Adobe's marker: the values are stored inverted, 0 for full ink, as image editors write them.
    bool isInverted = false;
    JOCTET* profile = nullptr;
    unsigned profileSize = 0;
};

void feed(jpeg_decompress_struct* decompressor, const QByteArray& data)
{
    jpeg_mem_src(decompressor, reinterpret_cast<const unsigned char*>(data.constData()), (unsigned long)(data.size()));
}

bool readHeader(const QByteArray& data, Header* header)
{
    jpeg_decompress_struct decompressor{};
    jpegs::Errors errors{};
    decompressor.err = errors.installed();
    if (setjmp(errors.escape) != 0) {
        std::free(header->profile);
        header->profile = nullptr;
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    jpeg_create_decompress(&decompressor);
    feed(&decompressor, data);
    constexpr unsigned longestSegment = 0xFFFF;
    jpeg_save_markers(&decompressor, JPEG_APP0 + 2, longestSegment);
    jpeg_read_header(&decompressor, TRUE);
    header->width = decompressor.image_width;
    header->height = decompressor.image_height;
    header->isCmyk = decompressor.jpeg_color_space == JCS_CMYK || decompressor.jpeg_color_space == JCS_YCCK;
    header->isInverted = decompressor.saw_Adobe_marker != 0;
    // A profile whose pieces do not fit together counts as none.
    if (!jpeg_read_icc_profile(&decompressor, &header->profile, &header->profileSize)
        || decompressor.err->num_warnings > 0) {
        std::free(header->profile);
        header->profile = nullptr;
    }
    jpeg_destroy_decompress(&decompressor);
    return true;
}

/// Decodes the inks row by row and converts them into `image`, which has the picture's size. Fails on any damage,
/// even what libjpeg would only warn of, since a web engine shows a damaged picture in its own way.
bool convertPixels(const QByteArray& data, cmsHTRANSFORM transform, QImage* image)
{
    jpeg_decompress_struct decompressor{};
    jpegs::Errors errors{};
    decompressor.err = errors.installed();
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    jpeg_create_decompress(&decompressor);
    feed(&decompressor, data);
    jpeg_read_header(&decompressor, TRUE);
    decompressor.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&decompressor);
    if (decompressor.output_width != JDIMENSION(image->width())
        || decompressor.output_height != JDIMENSION(image->height()) || decompressor.output_components != 4) {
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    JSAMPARRAY row = (*decompressor.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decompressor), JPOOL_IMAGE,
                                                       decompressor.output_width * 4, 1);
    while (decompressor.output_scanline < decompressor.output_height) {
        const int y = int(decompressor.output_scanline);
        if (jpeg_read_scanlines(&decompressor, row, 1) != 1)
            break;
        cmsDoTransform(transform, row[0], image->scanLine(y), decompressor.output_width);
    }
    const bool isWhole
        = decompressor.output_scanline == decompressor.output_height && decompressor.err->num_warnings == 0;
    if (isWhole)
        jpeg_finish_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
    return isWhole;
}

struct ProfileClosing {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileClosing>;
struct TransformDeleting {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleting>;

/// From the picture's inks to sRGB as lcms2 converts them to a version 2 sRGB profile: through the perceptual table,
/// with no compensation for black, which lcms2 would otherwise add towards a profile of version 4, and paper as white
/// as the profile says. It is not the web engine's own drawing of such a file: dark tones come out darker than the
/// engine draws them, and nearer the colours that the file was made from.
Transform toSrgb(const Header& header)
{
    // A web engine takes no profile that is shorter than it says: lcms2 would read what there is.
    constexpr unsigned headerSize = 128;
    if (header.profileSize < headerSize || qFromBigEndian<quint32>(header.profile) > header.profileSize)
        return nullptr;
    const Profile inks(cmsOpenProfileFromMem(header.profile, header.profileSize));
    if (!inks || cmsGetColorSpace(inks.get()) != cmsSigCmykData)
        return nullptr;
    const Profile srgb(cmsCreate_sRGBProfile());
    cmsSetProfileVersion(srgb.get(), 2.1);
    return Transform(cmsCreateTransform(inks.get(), header.isInverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, srgb.get(),
                                        TYPE_RGB_8, INTENT_PERCEPTUAL,
                                        cmsFLAGS_NOWHITEONWHITEFIXUP | cmsFLAGS_NOOPTIMIZE));
}

/// The picture turned as its Exif orientation says, as Qt and web engines show it.
QImage upright(const QImage& image, const QByteArray& data)
{
    QBuffer file;
    file.setData(data);
    const QImageIOHandler::Transformations turn = QImageReader(&file).transformation();
    if (turn == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    QImage turned
        = image.mirrored(turn & QImageIOHandler::TransformationMirror, turn & QImageIOHandler::TransformationFlip);
    return turn & QImageIOHandler::TransformationRotate90 ? turned.transformed(QTransform().rotate(90)) : turned;
}

} // namespace

namespace cmykJpegs {

bool isCmyk(const QByteArray& data)
{
    if (!data.startsWith("\xFF\xD8"))
        return false;
    // The frame's header: precision, height, width, then the number of channels.
    for (const auto& [marker, content] : jpegs::segmentsBeforePixels(data)) {
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return content.size() > 5 && content[5] == 4;
    }
    return false;
}

std::optional<QImage> inSrgb(const QByteArray& data)
{
    Header header;
    if (!isCmyk(data) || !readHeader(data, &header))
        return std::nullopt;
    const std::unique_ptr<JOCTET, decltype(&std::free)> profile(header.profile, &std::free);
    // Without Adobe's marker nothing says which way round the values are.
    if (!header.isCmyk || !header.isInverted || !profile)
        return std::nullopt;
    // A header can claim any size: no more than Qt's own reader would allocate.
    const qint64 bytes = qint64(header.width) * header.height * 4;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (header.width == 0 || header.height == 0 || (limit > 0 && bytes > limit))
        return std::nullopt;

    const Transform transform = toSrgb(header);
    if (!transform)
        return std::nullopt;
    QImage image(int(header.width), int(header.height), QImage::Format_RGB888);
    if (image.isNull() || !convertPixels(data, transform.get(), &image))
        return std::nullopt;
    return upright(image, data);
}

} // namespace cmykJpegs
