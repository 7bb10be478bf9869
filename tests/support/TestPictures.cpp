#include "support/TestPictures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>
#include <QtEndian>

#include <libheif/heif_cxx.h>

#include <zlib.h>

namespace {

QByteArray saved(const QImage& image, const char* format)
{
    QBuffer file;
    if (!image.save(&file, format))
        qFatal("Qt cannot write a %s picture", format);
    return file.data();
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

/// The PNG with a chunk of this type and content right after its header.
QByteArray withChunk(QByteArray png, const QByteArray& type, const QByteArray& content)
{
    const QByteArray typed = type + content;
    const quint32 checksum = crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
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
    return chromaticities({31270, 32900, 68000, 32000, 26500, 69000, 15000, 6000});
}

/// A grey ICC profile (version 2): a white point and a gamma curve.
QByteArray greyProfile(double gamma)
{
    const auto tag = [](const char* type, const QByteArray& content) {
        QByteArray tagged = QByteArray(type, 4) + QByteArray(4, '\0') + content;
        tagged.resize((tagged.size() + 3) / 4 * 4, '\0');
        return tagged;
    };
    const auto fixed = [](double value) { return bigEndian(quint32(std::lround(value * 65536))); };
    const QByteArray d50 = fixed(0.9642) + fixed(1) + fixed(0.8249);
    const QByteArray description = bigEndian(5) + QByteArray("Grey", 5) + QByteArray(4 + 4 + 2 + 67, '\0');
    const QByteArray curve
        = bigEndian(1) + QByteArray(1, char(int(gamma))) + QByteArray(1, char(int(gamma * 256) % 256));
    const QList<std::pair<const char*, QByteArray>> tags{{"desc", tag("desc", description)},
                                                         {"wtpt", tag("XYZ ", d50)},
                                                         {"kTRC", tag("curv", curve)},
                                                         {"cprt", tag("text", QByteArray("None", 5))}};
    constexpr qsizetype headerSize = 128;
    QByteArray table = bigEndian(quint32(tags.size()));
    QByteArray contents;
    const qsizetype contentsStart = headerSize + 4 + 12 * tags.size();
    for (const auto& [signature, content] : tags) {
        table += QByteArray(signature, 4) + bigEndian(quint32(contentsStart + contents.size()))
            + bigEndian(quint32(content.size()));
        contents += content;
    }
    QByteArray header = bigEndian(quint32(contentsStart + contents.size())) + QByteArray(4, '\0')
        + bigEndian(0x02100000) + "mntrGRAYXYZ " + QByteArray(12, '\0') + "acsp" + QByteArray(28, '\0') + d50;
    header.resize(headerSize, '\0');
    return header + table + contents;
}

QByteArray srgbChromaticities()
{
    return chromaticities({31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000});
}

} // namespace

QByteArray testPicture(const QColor& color, const QSize& size, const char* format)
{
    QImage image(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(color);
    return saved(image, format);
}

QByteArray taggedPicture(ColourTag tag, const QSize& size, const char* format, int alpha)
{
    QImage image(size, alpha == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    const QColor bands[] = {{200, 40, 40, alpha}, {60, 170, 70, alpha}, {50, 80, 210, alpha}, {230, 200, 80, alpha}};
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int height = size.height() / int(std::size(bands));
    for (int band = 0; band < int(std::size(bands)); ++band)
        painter.fillRect(0, band * height, size.width(), height, bands[band]);
    painter.end();

    constexpr float gamma = 2.2F;
    const QColorSpace displayP3(QColorSpace::Primaries::DciP3D65, QColorSpace::TransferFunction::Gamma, gamma);
    constexpr quint32 gammaInHundredThousandths = 45455;
    switch (tag) {
    case ColourTag::none:
        return saved(image, format);
    case ColourTag::srgb:
        // As image editors write it: "sRGB", with primaries and a gamma for readers that do not know it.
        return withChunk(withChunk(withChunk(saved(image, "PNG"), "gAMA", bigEndian(gammaInHundredThousandths)), "cHRM",
                                   srgbChromaticities()),
                         "sRGB", QByteArray(1, '\0'));
    case ColourTag::displayP3Profile:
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
    return withChunk(png, "iCCP", QByteArray("Grey") + '\0' + uncompressed + qCompress(greyProfile(gamma)).sliced(4));
}

QByteArray retagged(const QImage& image, const QColorSpace& space, const char* format, int quality)
{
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
    font.setPixelSize(std::max(12, size.width() / 24));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const int row = font.pixelSize() * 3;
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
    for (int y = 0; y < size.height(); ++y)
        std::copy_n(bands.constScanLine(y), size.width() * 3, plane + qsizetype(y) * stride);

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
    file.open();
    context.write_to_file(file.fileName().toStdString());
    return file.readAll();
}

QByteArray inDisplayP3(const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setColorSpace(QColorSpace::DisplayP3);
    return saved(image, "PNG");
}

QByteArray testPhotograph(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int((quint32(x) * 2654435761U ^ quint32(y) * 40503U) >> 26);
            row[x] = qRgb((x / 7 + noise) % 256, (y / 5 + noise) % 256, ((x + y) / 11 + noise) % 256);
        }
    }
    return saved(image, format);
}
