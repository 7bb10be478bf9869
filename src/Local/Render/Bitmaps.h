#pragma once

#include <QImage>

#include <functional>
#include <optional>

/// Sizing and encoding of captures. All but the size rules are too slow for the main thread.
namespace bitmaps {

/// Whether a picture of this many pixels is at least one pixel large, and small enough to allocate.
bool isReasonable(const QSizeF& pixels);

/// The pixel size of `area` drawn `pixelWidth` wide. Throws `RenderError` when it is not reasonable.
QSize pixelSize(const QSizeF& area, double pixelWidth);

QImage transparent(const QSize& size);

/// Lets `paint` paint each band of rows of `image` on a thread of its own: the band, an image over those rows, and
/// its first row. A painter that moves up by that row paints the pixels that it would paint on the whole.
void paintInBands(QImage& image, const std::function<void(QImage& band, int top)>& paint);

/// The image at exactly `size`. An opaque one lies on white, as a browser shows a page without a background.
QImage fitted(QImage image, const QSize& size, bool opaque);

/// How a PNG's rows are filtered: quickly, for what was drawn now, or each as suits it best, for a file that is made
/// once and loaded often: a copy of a photograph comes out an eighth smaller, and the web engine decodes it a fifth
/// faster.
enum class Compression { quick, filtered };

std::optional<QByteArray> png(const QImage& image, Compression compression = Compression::quick);

/// `quality` runs from 0 to 1.
std::optional<QByteArray> jpeg(const QImage& image, double quality);

} // namespace bitmaps
