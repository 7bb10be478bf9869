/*
 * Computes a small tile of the shadow and stretches it over the item in nine cells, so the costly
 * per-pixel work depends on the corner and not on the item's size.
 */
#include "Design/Painting/ShadowPainter.h"

#include <QPainter>

namespace {

/// The smallest picture of the shadow: four corners of `corner` pixels around one pixel that can be stretched.
QImage shadowTile(int corner, int blur, const QColor& color)
{
    QImage tile(2 * corner + 1, 2 * corner + 1, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < tile.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            // Depth runs from 0 at the rim to 1 at twice `blur` inside it, and the next line
            // smooths both ends: with corner 20 and blur 5, a pixel 15 from the centre has depth
            // 0.5 and strength 0.5.
            const double depth = std::clamp((corner - std::hypot(x - corner, y - corner)) / (2 * blur), 0.0, 1.0);
            const double strength = depth * depth * depth * (depth * (6 * depth - 15) + 10);
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), qRound(color.alpha() * strength)));
        }
    }
    return tile;
}

} // namespace

ShadowPainter::ShadowPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &ShadowPainter::changed, this, [this] { update(); });
}

void ShadowPainter::paint(QPainter* painter)
{
    const QSize size = this->size().toSize();
    // At least twice `blur`, so that the fade ends within the corner, unless half the item is
    // less.
    const int corner = std::min({m_blur + std::max(m_radius, m_blur), size.width() / 2, size.height() / 2});
    if (corner < 1 || m_blur < 1)
        return;

    const QImage tile = shadowTile(corner, m_blur, m_color);
    // With corner 20, an item 100 wide is cut at 0, 20, 80 and 100, and its tile of 41 at 0, 20,
    // 21 and 41.
    const auto cuts = [corner](int length) { return std::array{0, corner, length - corner, length}; };
    const auto cell = [&](QSize whole, int column, int row) {
        const auto xs = cuts(whole.width());
        const auto ys = cuts(whole.height());
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter->drawImage(cell(size, column, row), tile, cell(tile.size(), column, row));
    }
}
