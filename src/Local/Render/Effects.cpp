#include "Local/Render/Effects.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/GaussianBlur.h"
#include "Local/Render/Homography.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

namespace Effects {
namespace {

QList<QPointF> cornersOf(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

/// The smallest rectangle that holds every pixel of `image` that is not transparent; empty when none is.
QRect paintedIn(const QImage& image)
{
    int left = image.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* const line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && line[first] == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (line[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = top < 0 ? y : top;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

/// Copies `part` into `image` at `area`.
void putBack(QImage& image, const QImage& part, const QRect& area)
{
    // Detached here, as no thread may do that for itself.
    uchar* const pixels = image.bits();
    const qsizetype length = qsizetype(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y)
        std::copy_n(part.constScanLine(y), length, pixels + (area.top() + y) * image.bytesPerLine() + area.left() * 4);
}

/// A blur works only on what the picture paints and as far as that reaches: the rest would stay transparent.
void apply(QImage& image, QRect& painted, const Blur& blur, double scale)
{
    const double sigma = blur.amount * scale;
    const int reach = gaussianReach(sigma);
    const QRect area = painted.adjusted(-reach, -reach, reach, reach).intersected(image.rect());
    if (area.isEmpty())
        return;
    QImage blurred = image.copy(area);
    gaussianBlur(blurred, sigma);
    putBack(image, blurred, area);
    painted = area;
}

/// How much of each pixel of `area` `image` covers once moved by `offset` pixels: all that its shadow needs of it, in
/// a quarter of the bytes, which a blur then goes through four times sooner.
QImage coverage(const QImage& image, QPointF offset, const QRect& area)
{
    QImage alpha(image.size(), QImage::Format_Alpha8);
    bitmaps::paintInBands(alpha, [&](QImage& band, int top) {
        band.fill(0);
        QPainter painter(&band);
        painter.setClipRect(area.translated(0, -top));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(offset - QPointF(0, top), image);
    });
    return alpha.copy(area);
}

/// Each channel of a premultiplied pixel times `share` of 255, as the painter's own blending rounds it.
QRgb shareOf(QRgb pixel, uint share)
{
    constexpr uint evenBytes = 0xff00ff;
    constexpr uint half = 0x800080;
    uint low = (pixel & evenBytes) * share;
    low = ((low + ((low >> 8) & evenBytes) + half) >> 8) & evenBytes;
    uint high = ((pixel >> 8) & evenBytes) * share;
    high = (high + ((high >> 8) & evenBytes) + half) & ~evenBytes;
    return high | low;
}

/// Puts `image` in place over its shadow, which is `colour` as far as `alpha` covers `area`: beyond it there is none.
/// Rows go in strips on every core.
void putOverShadow(QImage& image, const QImage& alpha, const QRect& area, const QColor& colour)
{
    std::array<QRgb, 256> shades{};
    for (uint a = 0; a < shades.size(); ++a)
        shades[a] = shareOf(qPremultiply(colour.rgba()), a);

    constexpr int rowsOfStrip = 64;
    QList<int> strips;
    for (int top = 0; top < area.height(); top += rowsOfStrip)
        strips.append(top);
    // Detached here, as no thread may do that for itself.
    uchar* const pixels = image.bits();
    QtConcurrent::blockingMap(strips, [&](int top) {
        for (int y = top; y < std::min(top + rowsOfStrip, area.height()); ++y) {
            const uchar* const under = alpha.constScanLine(y);
            auto* const line = reinterpret_cast<QRgb*>(pixels + (area.top() + y) * image.bytesPerLine()) + area.left();
            for (int x = 0; x < area.width(); ++x)
                line[x] += shareOf(shades[under[x]], 255 - qAlpha(line[x]));
        }
    });
}

/// The shadow lies where the picture paints once moved, a pixel further for the smoothing, and as far as its blur
/// reaches; it is worked out there alone.
void apply(QImage& image, QRect& painted, const DropShadow& shadow, double scale)
{
    const QPointF offset = shadow.offset * scale;
    const double sigma = shadow.radius * scale / 2;
    const int reach = gaussianReach(sigma) + 2;
    const QRect area = QRectF(painted)
                           .translated(offset)
                           .toAlignedRect()
                           .adjusted(-reach, -reach, reach, reach)
                           .intersected(image.rect());
    if (painted.isEmpty() || area.isEmpty())
        return;
    QImage alpha = coverage(image, offset, area);
    gaussianBlur(alpha, sigma);
    putOverShadow(image, alpha, area, shadow.color);
    painted |= area;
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
    QRect painted = paintedIn(sheet);
    for (const Filter& filter : element.filters)
        std::visit([&](const auto& step) { apply(sheet, painted, step, scale); }, filter);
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

std::optional<QImage> filteredPicture(const QImage& flat, const Element& element, double scale)
{
    // A filter that reaches further than any picture could hold is left to the engine.
    if (flat.isNull()
        || !bitmaps::isReasonable(grown(element.region, std::ceil(bleed(element.filters))).size() * scale))
        return std::nullopt;
    // The region has room for all that the filters paint beyond the element already.
    return filtered(flat, element, element.region, scale);
}

std::optional<Picture> transformed(const QImage& filtered, const Element& element, const QRectF& clip, double scale)
{
    const QRectF& extent = element.region;
    const std::optional<QTransform> transform = projection(element, extent);
    if (filtered.isNull() || !transform)
        return std::nullopt;

    const QTransform toPixels = QTransform::fromScale(scale, scale);
    // Rounding noise must not add a row of pixels.
    const QRectF covered = grown(transform->mapRect(extent), -1e-6).intersected(clip);
    const QRect pixels = toPixels.mapRect(covered).toAlignedRect();
    if (covered.isEmpty() || !bitmaps::isReasonable(pixels.size()))
        return std::nullopt;

    QImage image = bitmaps::transparent(pixels.size());
    // On one thread: bands of rows, each clipped to its own, would not come out as the same pixels along the edges.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(*transform * toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    painter.drawImage(extent, filtered);
    painter.end();
    return Picture{image, toPixels.inverted().mapRect(QRectF(pixels))};
}

std::optional<Picture> render(const QImage& flat, const Element& element, const QRectF& clip, double scale)
{
    // Filters cost far more than the test of whether the element can be drawn at all.
    if (!projection(element, element.region))
        return std::nullopt;
    const std::optional<QImage> picture = filteredPicture(flat, element, scale);
    return picture ? transformed(*picture, element, clip, scale) : std::nullopt;
}

} // namespace Effects
