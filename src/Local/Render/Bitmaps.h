#pragma once

#include <QFuture>
#include <QImage>

#include <functional>
#include <memory>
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

/// The PNG of a picture on white, as `png` makes it of the picture `fitted` to its size, but made as the picture's rows
/// come: each strip of the file is compressed on another thread once its rows are there, so that a picture drawn in
/// bands is mostly encoded by the time that its last band comes. Fed on one thread; its strips never wait for it.
class PngOnWhite {
public:
    explicit PngOnWhite(QSize size);
    PngOnWhite(const PngOnWhite&) = delete;
    PngOnWhite& operator=(const PngOnWhite&) = delete;
    ~PngOnWhite();

    /// The rows from `first` on, `count` of them, are in `picture` for good. What is drawn into its other rows
    /// meanwhile must not detach it: nothing else may hold a copy until all rows have come. A picture of another
    /// size is left to `png`.
    void add(std::shared_ptr<const QImage> picture, int first, int count);
    /// Waits for the strips; nothing unless every row has come, into a picture of the size.
    std::optional<QByteArray> finish();

private:
    struct Strips;
    QSize m_size;
    std::vector<bool> m_rowsDrawn;
    std::vector<bool> m_started;
    std::shared_ptr<Strips> m_strips;
    QList<QFuture<void>> m_compressing;
};

/// A smaller copy of a picture on white, made as the picture's rows come, as `PngOnWhite` makes its file: each row
/// of the copy is the mean of the pixels that it covers, made on another thread once they have all come. So the copy
/// is the same whatever bands its picture came in, and the last band leaves only its own rows to make. Fed on one
/// thread; the rows that it makes never wait for it.
class ShrunkOnWhite {
public:
    /// A copy at `size` of the picture that comes, which must be no smaller either way.
    explicit ShrunkOnWhite(QSize size);
    ShrunkOnWhite(const ShrunkOnWhite&) = delete;
    ShrunkOnWhite& operator=(const ShrunkOnWhite&) = delete;
    ~ShrunkOnWhite();

    /// As `PngOnWhite::add`. A picture that is smaller than the copy, or not premultiplied ARGB, is left to `fitted`.
    void add(std::shared_ptr<const QImage> picture, int first, int count);
    /// Waits for the rows; nothing unless every row of the picture has come.
    std::optional<QImage> finish();

private:
    struct Shrinking;
    QSize m_size;
    std::vector<bool> m_rowsDrawn;
    /// The rows of the copy that are made or being made.
    std::vector<bool> m_started;
    std::shared_ptr<Shrinking> m_shrinking;
    QList<QFuture<void>> m_making;
};

/// `quality` runs from 0 to 1.
std::optional<QByteArray> jpeg(const QImage& image, double quality);

} // namespace bitmaps
