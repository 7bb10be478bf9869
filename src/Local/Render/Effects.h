#pragma once

#include "Local/Render/Filters.h"

#include <QImage>

/// The native half of flattening: an element's filters and perspective, applied to its flat picture.
/// Rectangles and points are CSS pixels of the view.
namespace Effects {

struct Element {
    /// What the flat picture covers, with room for all that the filters paint beyond the element.
    QRectF region;
    /// The untransformed box.
    QRectF layout;
    /// Where that box's corners land, clockwise from the top left.
    QList<QPointF> corners;
    QList<Filter> filters;
};

struct Picture {
    QImage image;
    QRectF rect;
};

/// What the element shows within `clip`, at `scale` pixels per CSS pixel; nothing when that cannot be drawn.
std::optional<Picture> render(const QImage& flat, const Element& element, const QRectF& clip, double scale);

/// The two halves of `render`. The first gives the flat picture with its filters, at `scale` pixels per CSS pixel
/// of its region: all that does not depend on where the element's corners land.
std::optional<QImage> filteredPicture(const QImage& flat, const Element& element, double scale);
/// Then what that picture shows within `clip` once it is transformed.
std::optional<Picture> transformed(const QImage& filtered, const Element& element, const QRectF& clip, double scale);

inline QRectF grown(const QRectF& rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

} // namespace Effects
