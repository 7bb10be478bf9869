#include "Local/Render/Bitmaps.h"

#include "Local/Render/RenderError.h"

#include <QBuffer>
#include <QPainter>

namespace bitmaps {
namespace {

constexpr double longestSide = 16'000;
constexpr double mostPixels = 40'000'000;

/// Four times as quick as the default, for a file a quarter larger.
constexpr int quickPngQuality = 80;

std::optional<QByteArray> encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!image.save(&buffer, format, quality))
        return std::nullopt;
    return bytes;
}

} // namespace

bool isReasonable(const QSizeF& pixels)
{
    const auto fits = [](double side) { return side >= 1 && side <= longestSide; };
    return fits(pixels.width()) && fits(pixels.height()) && pixels.width() * pixels.height() <= mostPixels;
}

QSize pixelSize(const QSizeF& area, double pixelWidth)
{
    const QSizeF pixels(std::round(pixelWidth), std::round(pixelWidth * area.height() / area.width()));
    if (!isReasonable(pixels))
        throw RenderError::snapshot();
    return pixels.toSize();
}

QImage transparent(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage fitted(QImage image, const QSize& size, bool opaque)
{
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!opaque)
        return image;

    QImage backed(size, QImage::Format_RGB32);
    backed.fill(Qt::white);
    QPainter(&backed).drawImage(0, 0, image);
    return backed;
}

std::optional<QByteArray> png(const QImage& image)
{
    return encode(image, "PNG", quickPngQuality);
}

std::optional<QByteArray> jpeg(const QImage& image, double quality)
{
    return encode(image, "JPEG", qRound(quality * 100));
}

} // namespace bitmaps
