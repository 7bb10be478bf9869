/*
 * Makes picture files in memory with known pixels and known statements about colour, and finds
 * green text in rendered pictures. Most pictures start as a painted `QImage` that Qt encodes; tags
 * that need exact control are spliced into the finished PNG as chunks, while HEIC and CMYK JPEG go
 * through libheif and libjpeg. Colour profiles are assembled by hand for grey and with lcms2 for
 * CMYK. The CMYK profile and the CMYK JPEG share one formula for inks, so a change to it alters
 * both together.
 */
#include "support/TestPictures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>
#include <QtEndian>

#include <libheif/heif_cxx.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <lcms2.h>
#include <zlib.h>

namespace {

// Ends the program when Qt has no writer for the format, so that a missing image plugin is not
// mistaken for an empty picture.
QByteArray saved(const QImage& image, const char* format)
{
    QBuffer file;
    if (!image.save(&file, format))
        qFatal("Qt cannot write a %s picture", format);
    return file.data();
}

// PNG chunks and ICC profiles both store their numbers this way: 45455 becomes the bytes 00 00 B1
// 8F.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

/// The PNG with a chunk of this type and content right after its header.
QByteArray withChunk(QByteArray png, const QByteArray& type, const QByteArray& content)
{
    // A chunk's checksum covers its type and content but not its length.
    const QByteArray typed = type + content;
    const quint32 checksum = crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, content 13, checksum
    // 4. Colour chunks must come before the palette and the pixels, and this spot precedes both.
    // With nested calls, the chunk added last stands first in the file.
    constexpr qsizetype afterHeader = 8 + 25;
    png.insert(afterHeader, bigEndian(quint32(content.size())) + typed + bigEndian(checksum));
    return png;
}

/// The white point and the primaries, in hundred thousandths, as "cHRM" holds them.
QByteArray chromaticities(std::initializer_list<quint32> values)
{
    QByteArray content;
    for (const quint32 value : values)
        content += bigEndian(value);
    return content;
}

QByteArray displayP3Chromaticities()
{
    // Pairs of x and y for white, red, green and blue: 31270 and 32900 are the white point 0.3127,
    // 0.3290.
    return chromaticities({31270, 32900, 68000, 32000, 26500, 69000, 15000, 6000});
}

/// A grey ICC profile (version 2): a white point and a gamma curve.
QByteArray greyProfile(double gamma)
{
    // A tag is its type, four reserved zero bytes and its content, padded with zeros to a multiple
    // of four so that the next tag starts aligned. The description comes to 94 bytes and is padded
    // to 96.
    const auto tag = [](const char* type, const QByteArray& content) {
        QByteArray tagged = QByteArray(type, 4) + QByteArray(4, '\0') + content;
        tagged.resize((tagged.size() + 3) / 4 * 4, '\0');
        return tagged;
    };
    // ICC's fixed point has 16 bits after the point: 0.9642 is stored as 63190.
    const auto fixed = [](double value) { return bigEndian(quint32(std::lround(value * 65536))); };
    const QByteArray d50 = fixed(0.9642) + fixed(1) + fixed(0.8249);
    // The count of 5 includes the zero that ends "Grey".
    const QByteArray description = bigEndian(5) + QByteArray("Grey", 5) + QByteArray(4 + 4 + 2 + 67, '\0');
    // A curve with a single entry is read as a gamma with 8 bits after the point. 1.8 gives the
    // bytes 1 and 204, which mean 1 + 204 / 256, about 1.797.
    const QByteArray curve
        = bigEndian(1) + QByteArray(1, char(int(gamma))) + QByteArray(1, char(int(gamma * 256) % 256));
    const QList<std::pair<const char*, QByteArray>> tags{{"desc", tag("desc", description)},
                                                         {"wtpt", tag("XYZ ", d50)},
                                                         {"kTRC", tag("curv", curve)},
                                                         {"cprt", tag("text", QByteArray("None", 5))}};
    constexpr qsizetype headerSize = 128;
    QByteArray table = bigEndian(quint32(tags.size()));
    QByteArray contents;
    // Offsets count from the start of the profile. With four tags the contents begin at 128 + 4 +
    // 48 = 180, and each tag's offset adds what has been appended before it.
    const qsizetype contentsStart = headerSize + 4 + 12 * tags.size();
    for (const auto& [signature, content] : tags) {
        table += QByteArray(signature, 4) + bigEndian(quint32(contentsStart + contents.size()))
            + bigEndian(quint32(content.size()));
        contents += content;
    }
    // The field order is fixed: total size first, then version 2.1, then a display profile from
    // grey to XYZ. The 28 zeros after "acsp" bring the white point to byte 68, where readers look
    // for the illuminant.
    QByteArray header = bigEndian(quint32(contentsStart + contents.size())) + QByteArray(4, '\0')
        + bigEndian(0x02100000) + "mntrGRAYXYZ " + QByteArray(12, '\0') + "acsp" + QByteArray(28, '\0') + d50;
    header.resize(headerSize, '\0');
    return header + table + contents;
}

/// The inks of an sRGB colour, each from 0 to 1: as much black as it takes, and the rest in colour.
std::array<double, 4> inksOf(const std::array<double, 3>& rgb)
{
    // For (0.8, 0.4, 0.2) black is 0.2, and the other inks are 0, (1 - 0.4 - 0.2) / 0.8 = 0.5 and
    // 0.75. Pure black has no colour left to share out, so its inks are set to 0 instead of
    // dividing by zero.
    const double black = 1 - std::max({rgb[0], rgb[1], rgb[2]});
    const auto ink = [black](double value) { return black >= 1 ? 0 : (1 - value - black) / (1 - black); };
    return {ink(rgb[0]), ink(rgb[1]), ink(rgb[2]), black};
}

/// What the profile's tables hold: Lab from inks, and inks from Lab.
struct CmykMeaning {
    cmsHTRANSFORM toLab;
    cmsHTRANSFORM fromLab;
    bool tinted;

    /// The perceptual tint, and its undoing.
    cmsCIELab tint(cmsCIELab lab) const { return tinted ? cmsCIELab{lab.L * 0.9 + 5, lab.a + 15, lab.b - 10} : lab; }
    cmsCIELab untint(cmsCIELab lab) const
    {
        // Must stay the exact inverse of `tint`, or inks would not survive the way to Lab and
        // back. L of 20 is tinted to 23, and (23 - 5) / 0.9 is 20 again.
        return tinted ? cmsCIELab{(lab.L - 5) / 0.9, lab.a - 15, lab.b + 10} : lab;
    }
};

// Called by lcms2 for each grid point of a table from inks to Lab, with `cargo` as the meaning to
// apply. Returning 0 would stop the sampling.
int labOfInks(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const auto* meaning = static_cast<const CmykMeaning*>(cargo);
    const auto share = [&](int channel) { return in[channel] / 65535.0; };
    // Reverses `inksOf`: a magenta of 0.5 with a black of 0.2 gives green (1 - 0.5) * (1 - 0.2) =
    // 0.4.
    const double rgb[3]
        = {(1 - share(0)) * (1 - share(3)), (1 - share(1)) * (1 - share(3)), (1 - share(2)) * (1 - share(3))};
    cmsCIELab lab;
    cmsDoTransform(meaning->toLab, rgb, &lab, 1);
    lab = meaning->tint(lab);
    cmsFloat2LabEncoded(out, &lab);
    return TRUE;
}

// The opposite sampler, from Lab to inks. It takes the tint off first, because the incoming Lab is
// the tinted one.
int inksOfLab(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const auto* meaning = static_cast<const CmykMeaning*>(cargo);
    cmsCIELab lab;
    cmsLabEncoded2Float(&lab, in);
    lab = meaning->untint(lab);
    std::array<double, 3> rgb{};
    cmsDoTransform(meaning->fromLab, &lab, rgb.data(), 1);
    // The grid spans all of Lab, far more than sRGB can show, so values can leave the range from 0
    // to 1. Unclamped, a red of 1.2 would give a black of -0.2, which wraps round to a heavy ink
    // in 16 bits.
    for (double& value : rgb)
        value = std::clamp(value, 0.0, 1.0);
    const std::array<double, 4> inks = inksOf(rgb);
    for (int channel = 0; channel < 4; ++channel)
        out[channel] = cmsUInt16Number(std::lround(inks[channel] * 65535));
    return TRUE;
}

/// Curves that change nothing, a table sampled from `sampler`, curves that change nothing: the form of the tables of
/// a version 4 profile.
cmsPipeline* sampledTable(int inputs, int outputs, int points, cmsSAMPLER16 sampler, CmykMeaning* meaning)
{
    cmsPipeline* table = cmsPipelineAlloc(nullptr, inputs, outputs);
    cmsStage* grid = cmsStageAllocCLut16bit(nullptr, points, inputs, outputs, nullptr);
    // The sampler runs here and now, so `meaning` has to outlive only this call.
    cmsStageSampleCLut16bit(grid, sampler, meaning, 0);
    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, inputs, nullptr));
    cmsPipelineInsertStage(table, cmsAT_END, grid);
    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, outputs, nullptr));
    // The table owns the stages inserted into it; the caller frees the table alone.
    return table;
}

QByteArray srgbChromaticities()
{
    return chromaticities({31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000});
}

} // namespace

QByteArray testPicture(const QColor& color, const QSize& size, const char* format)
{
    // An opaque colour gets a format without alpha, so that the file has no alpha channel either.
    QImage image(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(color);
    return saved(image, format);
}

QByteArray taggedPicture(ColourTag tag, const QSize& size, const char* format, int alpha)
{
    QImage image(size, alpha == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    const QColor bands[] = {{200, 40, 40, alpha}, {60, 170, 70, alpha}, {50, 80, 210, alpha}, {230, 200, 80, alpha}};
    QPainter painter(&image);
    // Writes each band's alpha as it is. The default mode would blend a translucent band with the
    // image's unset memory.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The division drops a remainder, so heights are best multiples of four: 80 gives bands of 20
    // rows.
    const int height = size.height() / int(std::size(bands));
    for (int band = 0; band < int(std::size(bands)); ++band)
        painter.fillRect(0, band * height, size.width(), height, bands[band]);
    painter.end();

    constexpr float gamma = 2.2F;
    const QColorSpace displayP3(QColorSpace::Primaries::DciP3D65, QColorSpace::TransferFunction::Gamma, gamma);
    // "gAMA" holds the exponent for encoding, the inverse of the display's: 1 / 2.2 = 0.45455.
    constexpr quint32 gammaInHundredThousandths = 45455;
    // `format` counts only for no tag and for the profile; the cases that splice chunks write a
    // PNG whatever was asked.
    switch (tag) {
    case ColourTag::none:
        return saved(image, format);
    case ColourTag::srgb:
        // As image editors write it: "sRGB", with primaries and a gamma for readers that do not know it.
        return withChunk(withChunk(withChunk(saved(image, "PNG"), "gAMA", bigEndian(gammaInHundredThousandths)), "cHRM",
                                   srgbChromaticities()),
                         "sRGB", QByteArray(1, '\0'));
    case ColourTag::displayP3Profile:
        // Setting a colour space keeps the pixel values and changes only what they mean. Qt stores
        // it in the file as a profile.
        image.setColorSpace(displayP3);
        return saved(image, format);
    case ColourTag::primariesAndGamma:
        return withChunk(withChunk(saved(image, "PNG"), "gAMA", bigEndian(gammaInHundredThousandths)), "cHRM",
                         displayP3Chromaticities());
    case ColourTag::gammaAlone:
        return withChunk(saved(image, "PNG"), "gAMA", bigEndian(gammaInHundredThousandths));
    case ColourTag::codePoints: {
        // Display P3's primaries and sRGB's curve, RGB, full range.
        constexpr char displayP3[] = {12, 13, 0, 1};
        // The length is given because the third byte is zero and would end a string early.
        return withChunk(saved(image, "PNG"), "cICP", QByteArray(displayP3, 4));
    }
    }
    Q_UNREACHABLE();
}

QByteArray formedPicture(PixelForm form, const QSize& size)
{
    return formedPicture(form, QImage::fromData(taggedPicture(ColourTag::none, size)));
}

QByteArray formedPicture(PixelForm form, const QImage& picture, bool tagged)
{
    if (form == PixelForm::palette) {
        // Reduces the picture to at most 256 colours. The colour space is set afterwards, so the
        // palette's values are relabelled, not converted.
        QImage image = picture.convertToFormat(QImage::Format_Indexed8);
        if (tagged)
            image.setColorSpace(QColorSpace(QColorSpace::Primaries::DciP3D65, QColorSpace::TransferFunction::SRgb));
        return saved(image, "PNG");
    }
    constexpr double gamma = 1.8;
    const QByteArray png = saved(picture.convertToFormat(QImage::Format_Grayscale8), "PNG");
    if (!tagged)
        return png;
    constexpr char uncompressed = 0;
    // The chunk holds a name, a zero, the compression method and a zlib stream. Method 0 is
    // deflate, the only one PNG defines. `qCompress` puts a length of four bytes before its
    // stream, which PNG readers do not expect, so it is cut off.
    return withChunk(png, "iCCP", QByteArray("Grey") + '\0' + uncompressed + qCompress(greyProfile(gamma)).sliced(4));
}

QByteArray retagged(const QImage& image, const QColorSpace& space, const char* format, int quality)
{
    // Works on a copy, so the caller's image keeps its own colour space. The values stay the same,
    // and the colours they stand for shift.
    QImage tagged = image;
    tagged.setColorSpace(space);
    QBuffer file;
    if (!tagged.save(&file, format, quality))
        qFatal("Qt cannot write a %s picture", format);
    return file.data();
}

QImage colourfulDetail(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xf2f3f7));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {0xe11d48, 0x10b981, 0x3b82f6, 0xf97316, 0x8b5cf6};
    QFont font("Inter");
    // Text grows with the picture but stays at 12 pixels or more: a width of 480 gives 20 pixels
    // and rows of 60, a width of 240 gives 12 and rows of 36.
    font.setPixelSize(std::max(12, size.width() / 24));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const int row = font.pixelSize() * 3;
    // Starts half a row down and stops before a row that would reach the bottom edge, so no line
    // is cut off. A picture that is too low for one row stays plain.
    for (int y = row / 2, line = 0; y + row < size.height(); y += row, ++line) {
        const QColor colour = colours[line % std::size(colours)];
        painter.fillRect(10, y, size.width() / 3, 3, colour);
        painter.setPen(colour);
        painter.drawText(QRect(10, y + 6, size.width() - 20, row - 6), Qt::AlignLeft, "Team run 9:41 · Search friends");
    }
    return image;
}

QByteArray heicWithCodePoints(const QSize& size)
{
    const QImage bands = QImage::fromData(taggedPicture(ColourTag::none, size)).convertToFormat(QImage::Format_RGB888);
    heif::Image image;
    image.create(size.width(), size.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB);
    image.add_plane(heif_channel_interleaved, size.width(), size.height(), 8);
    int stride = 0;
    uint8_t* plane = image.get_plane(heif_channel_interleaved, &stride);
    // Copied row by row because both sides may pad their rows differently: 39 pixels fill 117
    // bytes, which Qt pads to 120.
    for (int y = 0; y < size.height(); ++y)
        std::copy_n(bands.constScanLine(y), size.width() * 3, plane + qsizetype(y) * stride);

    // The code points are needed twice, in the image and in the encoder's options. The second set
    // is copied from this one so that the two cannot disagree.
    heif_color_profile_nclx* codes = heif_nclx_color_profile_alloc();
    codes->color_primaries = heif_color_primaries_SMPTE_EG_432_1;
    codes->transfer_characteristics = heif_transfer_characteristic_IEC_61966_2_1;
    codes->matrix_coefficients = heif_matrix_coefficients_ITU_R_BT_601_6;
    codes->full_range_flag = 1;
    heif::ColorProfile_nclx imageCodes;
    imageCodes.set_color_primaries(codes->color_primaries);
    imageCodes.set_transfer_characteristics(codes->transfer_characteristics);
    imageCodes.set_matrix_coefficients(codes->matrix_coefficients);
    imageCodes.set_full_range_flag(true);
    image.set_nclx_color_profile(imageCodes);
    heif::Context::EncodingOptions options;
    // The options hold only a pointer, so `codes` must not be freed before the image is encoded.
    options.output_nclx_profile = codes;
    // Else it leaves the code points out.
    options.macOS_compatibility_workaround_no_nclx_profile = 0;

    heif::Context context;
    heif::Encoder encoder(heif_compression_HEVC);
    constexpr int quality = 95;
    encoder.set_lossy_quality(quality);
    context.encode_image(image, encoder, options);
    heif_nclx_color_profile_free(codes);
    QTemporaryFile file;
    // Opening creates the file and its name. libheif then writes by that name, and this handle,
    // still at the start, reads the result.
    file.open();
    context.write_to_file(file.fileName().toStdString());
    return file.readAll();
}

QByteArray inDisplayP3(const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The values are not converted: (255, 0, 0) stays in the file and means Display P3's red,
    // which is stronger than sRGB's.
    image.setColorSpace(QColorSpace::DisplayP3);
    return saved(image, "PNG");
}

QByteArray testPhotograph(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Unsigned products wrap, and the top six bits give a noise from 0 to 63. It depends
            // only on the position, so every run makes the same pixels: at (1, 0) it is 39, for a
            // colour of (39, 39, 39).
            const int noise = int((quint32(x) * 2654435761U ^ quint32(y) * 40503U) >> 26);
            row[x] = qRgb((x / 7 + noise) % 256, (y / 5 + noise) % 256, ((x + y) / 11 + noise) % 256);
        }
    }
    return saved(image, format);
}

QByteArray cmykProfile()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // Both directions work on doubles, as the samplers pass them: RGB from 0 to 1 and plain Lab.
    CmykMeaning perceptual{cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0),
                           cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, 0),
                           true};
    // The copy shares the two transforms and differs only in the tint, so they are deleted once,
    // through `perceptual`, after all tables are sampled.
    CmykMeaning colorimetric = perceptual;
    colorimetric.tinted = false;

    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", "Test inks");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsWriteTag(profile, cmsSigCopyrightTag, description);
    cmsMLUfree(description);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    // As fine as the tables of printers' profiles, so that how a reader interpolates between points hardly shows.
    constexpr int inkPoints = 17;
    constexpr int labPoints = 17;
    // "AToB" leads from inks to Lab and "BToA" back; 0 is the perceptual intent and 1 the
    // colorimetric. An ink table has 17^4 = 83521 points and a Lab table 17^3 = 4913, so a finer
    // ink grid soon grows costly.
    const std::tuple<cmsTagSignature, int, int, int, cmsSAMPLER16, CmykMeaning*> tables[] = {
        {cmsSigAToB0Tag, 4, 3, inkPoints, labOfInks, &perceptual},
        {cmsSigAToB1Tag, 4, 3, inkPoints, labOfInks, &colorimetric},
        {cmsSigBToA0Tag, 3, 4, labPoints, inksOfLab, &perceptual},
        {cmsSigBToA1Tag, 3, 4, labPoints, inksOfLab, &colorimetric},
    };
    for (const auto& [tag, inputs, outputs, points, sampler, meaning] : tables) {
        cmsPipeline* table = sampledTable(inputs, outputs, points, sampler, meaning);
        if (!cmsWriteTag(profile, tag, table))
            qFatal("lcms2 cannot write a table of the CMYK profile");
        // The profile keeps its own copy of a written tag.
        cmsPipelineFree(table);
    }

    cmsUInt32Number size = 0;
    // Without a buffer the call only reports the size needed; the second one writes the bytes.
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
        qFatal("lcms2 cannot save the CMYK profile");
    cmsCloseProfile(profile);
    cmsDeleteTransform(perceptual.toLab);
    cmsDeleteTransform(perceptual.fromLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return bytes;
}

QByteArray cmykJpeg(const QImage& picture, const QByteArray& profile, bool ycck)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates its own and enlarges it as needed. The final address
    // and size are set when compression finishes, and the memory is then the caller's to free.
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = JDIMENSION(image.width());
    compressor.image_height = JDIMENSION(image.height());
    compressor.input_components = 4;
    compressor.in_color_space = JCS_CMYK;
    // The defaults depend on the input colour space, so that comes first. They also choose the
    // file's colour space, so the choice between CMYK and YCCK must follow them.
    jpeg_set_defaults(&compressor);
    // Both write Adobe's marker.
    jpeg_set_colorspace(&compressor, ycck ? JCS_YCCK : JCS_CMYK);
    constexpr int quality = 95;
    jpeg_set_quality(&compressor, quality, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    // A profile can be written only between the start of compression and the first row. libjpeg
    // splits it over several segments if it is too long for one.
    if (!profile.isEmpty())
        jpeg_write_icc_profile(&compressor, reinterpret_cast<const JOCTET*>(profile.constData()),
                               unsigned(profile.size()));
    QByteArray row(image.width() * 4, Qt::Uninitialized);
    while (compressor.next_scanline < compressor.image_height) {
        const uchar* rgb = image.constScanLine(int(compressor.next_scanline));
        for (int x = 0; x < image.width(); ++x) {
            const std::array<double, 4> inks
                = inksOf({rgb[x * 3] / 255.0, rgb[x * 3 + 1] / 255.0, rgb[x * 3 + 2] / 255.0});
            // Stored inverted: no ink is 255, full ink is 0, and an ink of 0.5 is 255 - 128 = 127.
            for (int channel = 0; channel < 4; ++channel)
                row[x * 4 + channel] = char(255 - std::lround(inks[channel] * 255));
        }
        auto* samples = reinterpret_cast<JSAMPLE*>(row.data());
        // Moves `next_scanline` on, which is what ends the loop.
        jpeg_write_scanlines(&compressor, &samples, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    const QByteArray jpeg(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return jpeg;
}

// Joins neighbouring rows that hold green into one box; a single row without any ends the line.
// Ink in rows 3 to 5 and in row 8 gives two boxes, 3 rows and 1 row high. Texts side by side share
// a box.
QList<QRect> greenLines(const QImage& picture, int least)
{
    QList<QRect> lines;
    bool wasInk = false;
    for (int y = 0; y < picture.height(); ++y) {
        QRect row;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The limits on red and blue keep out white and light greys, whose green is high too,
            // while still admitting softened edges of the text.
            if (qGreen(pixel) >= least && qRed(pixel) < 60 && qBlue(pixel) < 130)
                row |= QRect(x, y, 1, 1);
        }
        if (!row.isEmpty() && wasInk)
            lines.last() |= row;
        else if (!row.isEmpty())
            lines.append(row);
        wasInk = !row.isEmpty();
    }
    return lines;
}
