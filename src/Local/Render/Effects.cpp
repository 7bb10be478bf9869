#include "Local/Render/Effects.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/GaussianBlur.h"
#include "Local/Render/Homography.h"

#include <QPainter>

namespace Effects {
namespace {

QList<QPointF> cornersOf(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

void apply(QImage& image, const Blur& blur, double scale)
{
    gaussianBlur(image, blur.amount * scale);
}

void apply(QImage& image, const DropShadow& shadow, double scale)
{
    QImage result = bitmaps::transparent(image.size());
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(shadow.offset * scale, image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(result.rect(), shadow.color);
    }
    gaussianBlur(result, shadow.radius * scale / 2);
    QPainter(&result).drawImage(0, 0, image);
    image = result;
}

/// The flat picture with its filters, on a sheet of `extent` that has room for them.
QImage filtered(const QImage& flat, const Element& element, const QRectF& extent, double scale)
{
    QImage sheet = bitmaps::transparent((extent.size() * scale).toSize());
    {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        painter.drawImage(element.region.translated(-extent.topLeft()), flat);
    }
    for (const Filter& filter : element.filters)
        std::visit([&](const auto& step) { apply(sheet, step, scale); }, filter);
    return sheet;
}

/// The element's transform; nothing when it has none, or when a part of `extent` would lie beyond the horizon.
std::optional<QTransform> projection(const Element& element, const QRectF& extent)
{
    const std::optional<Homography> map = Homography::between(cornersOf(element.layout), element.corners);
    if (!map)
        return std::nullopt;
    const double weight = map->weight(element.layout.center());
    if (!std::ranges::all_of(cornersOf(extent), [&](QPointF corner) { return map->weight(corner) * weight > 0; }))
        return std::nullopt;
    // QPainter draws only where the weight is positive.
    return map->transform() / weight;
}

} // namespace

std::optional<Picture> render(const QImage& flat, const Element& element, const QRectF& clip, double scale)
{
    const QRectF extent = grown(element.region, std::ceil(bleed(element.filters)));
    if (flat.isNull() || !bitmaps::isReasonable(extent.size() * scale))
        return std::nullopt;
    const std::optional<QTransform> transform = projection(element, extent);
    if (!transform)
        return std::nullopt;

    const QTransform toPixels = QTransform::fromScale(scale, scale);
    // Rounding noise must not add a row of pixels.
    const QRectF covered = grown(transform->mapRect(extent), -1e-6).intersected(clip);
    const QRect pixels = toPixels.mapRect(covered).toAlignedRect();
    if (covered.isEmpty() || !bitmaps::isReasonable(pixels.size()))
        return std::nullopt;

    QImage image = bitmaps::transparent(pixels.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(*transform * toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    painter.drawImage(extent, filtered(flat, element, extent, scale));
    painter.end();
    return Picture{image, toPixels.inverted().mapRect(QRectF(pixels))};
}

} // namespace Effects
