#pragma once

#include <QImage>

#include <optional>

/// Sizing and encoding of captures. All but the size rules are too slow for the main thread.
namespace bitmaps {

/// Whether a picture of this many pixels is at least one pixel large, and small enough to allocate.
bool isReasonable(const QSizeF& pixels);

/// The pixel size of `area` drawn `pixelWidth` wide. Throws `RenderError` when it is not reasonable.
QSize pixelSize(const QSizeF& area, double pixelWidth);

QImage transparent(const QSize& size);

/// The image at exactly `size`. An opaque one lies on white, as a browser shows a page without a background.
QImage fitted(QImage image, const QSize& size, bool opaque);

std::optional<QByteArray> png(const QImage& image);

/// `quality` runs from 0 to 1.
std::optional<QByteArray> jpeg(const QImage& image, double quality);

} // namespace bitmaps
