#include "support/TestPictures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QPainter>
#include <QtEndian>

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
    }
    Q_UNREACHABLE();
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
