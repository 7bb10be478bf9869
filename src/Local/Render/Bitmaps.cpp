#include "Local/Render/Bitmaps.h"

#include "Local/Render/RenderError.h"

#include <QBuffer>
#include <QPainter>
#include <QtConcurrent>

#include <zlib.h>

namespace bitmaps {
namespace {

constexpr double longestSide = 16'000;
constexpr double mostPixels = 40'000'000;

/// Fewer rows would make the file larger than the time that another thread saves is worth.
constexpr int leastRowsPerStrip = 64;

std::optional<QByteArray> encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!image.save(&buffer, format, quality))
        return std::nullopt;
    return bytes;
}

/// One band of rows of a PNG, filtered and compressed on its own, to be joined with the others into one stream.
struct Strip {
    int top = 0;
    int rows = 0;
    bool isLast = false;
    /// Made by the caller, so that the threads of the pool keep no large blocks of memory once they are done.
    QByteArray deflated;
    qsizetype used = 0;
    uLong adler = adler32(0, nullptr, 0);
    qsizetype length = 0;
    bool isSound = false;
};

/// The pool that compresses strips. Its tasks wait for nothing, so a caller on any other pool may wait for them.
QThreadPool& stripPool()
{
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(QThread::idealThreadCount());
        return threads;
    }();
    return *pool;
}

QImage::Format pngFormat(const QImage& image)
{
    return image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
}

/// The PNG filters, numbered as the format numbers them.
enum class Filter : uchar { none, sub, up, average, paeth };

uchar paethPredictor(int left, int above, int aboveLeft)
{
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return uchar(left);
    return uchar(toAbove <= toAboveLeft ? above : aboveLeft);
}

/// Filters `row` into `out` with `filter`. `above` is null on the first row, which has zeros above it, as the first
/// pixel of a row has to its left.
void applyFilter(Filter filter, const uchar* row, const uchar* above, qsizetype length, int pixelBytes, uchar* out)
{
    const auto left = [&](qsizetype i) { return i >= pixelBytes ? int(row[i - pixelBytes]) : 0; };
    const auto over = [&](qsizetype i) { return above ? int(above[i]) : 0; };
    const auto overLeft = [&](qsizetype i) { return above && i >= pixelBytes ? int(above[i - pixelBytes]) : 0; };
    switch (filter) {
    case Filter::none:
        std::copy_n(row, length, out);
        break;
    case Filter::sub:
        for (qsizetype i = 0; i < length; ++i)
            out[i] = uchar(row[i] - left(i));
        break;
    case Filter::up:
        if (!above) {
            std::copy_n(row, length, out);
            break;
        }
        for (qsizetype i = 0; i < length; ++i)
            out[i] = uchar(row[i] - above[i]);
        break;
    case Filter::average:
        for (qsizetype i = 0; i < length; ++i)
            out[i] = uchar(row[i] - (left(i) + over(i)) / 2);
        break;
    case Filter::paeth:
        for (qsizetype i = 0; i < length; ++i)
            out[i] = uchar(row[i] - paethPredictor(left(i), over(i), overLeft(i)));
        break;
    }
}

/// The sum of the filtered bytes taken as signed, by which libpng too picks a row's filter: the smaller, the better
/// the row compresses, as a rule.
quint64 weight(const uchar* filtered, qsizetype length)
{
    quint64 sum = 0;
    for (qsizetype i = 0; i < length; ++i)
        sum += quint64(std::abs(int(qint8(filtered[i]))));
    return sum;
}

/// Row by row, in a few rows' worth of memory, at the lowest level: the web engine inflates such a stream about twice
/// as fast as one of the usual level, which is hardly smaller for a capture. Each row with the "up" filter, which is
/// the quickest to apply and suits captures; or with the filter that suits it best, for a file that is made once and
/// loaded often. The first row of `image` is row `firstRow` of the picture; it holds the strip's rows and the one
/// above.
bool compress(const QImage& image, Strip& strip, Compression compression, int firstRow = 0)
{
    const QImage::Format format = pngFormat(image);
    const auto converted = [&](int y) {
        return QImage(image.constScanLine(y - firstRow), image.width(), 1, image.bytesPerLine(), image.format())
            .convertToFormat(format);
    };
    const int pixelBytes = format == QImage::Format_RGB888 ? 3 : 4;
    const qsizetype rowBytes = qsizetype(image.width()) * pixelBytes;

    z_stream stream{};
    constexpr int rawDeflate = -15;
    constexpr int memoryLevel = 8;
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, rawDeflate, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });
    stream.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
    stream.avail_out = uInt(strip.deflated.size());

    QByteArray filtered(rowBytes + 1, Qt::Uninitialized);
    QByteArray trial(rowBytes, Qt::Uninitialized);
    auto* const out = reinterpret_cast<uchar*>(filtered.data()) + 1;
    auto* const tried = reinterpret_cast<uchar*>(trial.data());
    QImage previous = strip.top > 0 ? converted(strip.top - 1) : QImage();
    for (int y = strip.top; y < strip.top + strip.rows; ++y) {
        QImage line = converted(y);
        const uchar* row = line.constScanLine(0);
        const uchar* above = previous.isNull() ? nullptr : previous.constScanLine(0);
        Filter chosen = Filter::up;
        applyFilter(Filter::up, row, above, rowBytes, pixelBytes, out);
        if (compression == Compression::filtered) {
            quint64 least = weight(out, rowBytes);
            for (const Filter filter : {Filter::none, Filter::sub, Filter::average, Filter::paeth}) {
                applyFilter(filter, row, above, rowBytes, pixelBytes, tried);
                if (const quint64 sum = weight(tried, rowBytes); sum < least) {
                    least = sum;
                    chosen = filter;
                    std::copy_n(tried, rowBytes, out);
                }
            }
        }
        filtered[0] = char(chosen);
        strip.adler = adler32(strip.adler, reinterpret_cast<const Bytef*>(filtered.constData()), uInt(filtered.size()));
        strip.length += filtered.size();

        // Only the last strip ends the stream; the others end on a byte boundary, so that the next may follow.
        const bool isLastRow = y + 1 == strip.top + strip.rows;
        const int flush = !isLastRow ? Z_NO_FLUSH : strip.isLast ? Z_FINISH : Z_SYNC_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(filtered.data());
        stream.avail_in = uInt(filtered.size());
        const int result = deflate(&stream, flush);
        if (stream.avail_in != 0 || result != (flush == Z_FINISH ? Z_STREAM_END : Z_OK))
            return false;
        previous = std::move(line);
    }
    strip.used = strip.deflated.size() - stream.avail_out;
    return true;
}

void appendBigEndian(QByteArray& bytes, quint32 value)
{
    for (const int shift : {24, 16, 8, 0})
        bytes.append(char((value >> shift) & 0xFF));
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& content)
{
    appendBigEndian(png, quint32(content.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(content);
    const auto* typed = reinterpret_cast<const Bytef*>(png.constData() + start);
    appendBigEndian(png, quint32(crc32(crc32(0, nullptr, 0), typed, uInt(png.size() - start))));
}

/// The strips of a PNG of a picture of `size`, with room for their compressed rows: one a thread, each of at least
/// `leastRowsPerStrip` rows.
std::vector<Strip> stripsOf(QSize size, QImage::Format format)
{
    const int count = std::clamp(size.height() / leastRowsPerStrip, 1, stripPool().maxThreadCount());
    const int rowsPerStrip = (size.height() + count - 1) / count;
    const qsizetype rowBytes = qsizetype(size.width()) * (format == QImage::Format_RGB888 ? 3 : 4);
    std::vector<Strip> strips;
    for (int top = 0; top < size.height(); top += rowsPerStrip) {
        const int rows = std::min(rowsPerStrip, size.height() - top);
        Strip strip{.top = top, .rows = rows, .isLast = top + rows == size.height()};
        // Room for the whole strip even if it does not compress, and for the empty block that ends it on a byte.
        constexpr uLong flushBytes = 16;
        strip.deflated.resize(qsizetype(deflateBound(nullptr, uLong(rows * (rowBytes + 1))) + flushBytes));
        strips.push_back(std::move(strip));
    }
    return strips;
}

/// The file of the compressed strips of a picture of `size`.
std::optional<QByteArray> joined(const std::vector<Strip>& strips, QSize size, bool hasAlpha)
{
    constexpr char zlibHeader[] = {0x78, 0x01};
    QByteArray data(zlibHeader, sizeof zlibHeader);
    uLong adler = adler32(0, nullptr, 0);
    for (const Strip& strip : strips) {
        if (!strip.isSound)
            return std::nullopt;
        data.append(strip.deflated.first(strip.used));
        adler = adler32_combine(adler, strip.adler, strip.length);
    }
    appendBigEndian(data, quint32(adler));

    constexpr int bitDepth = 8;
    constexpr int truecolour = 2;
    constexpr int truecolourWithAlpha = 6;
    QByteArray header;
    appendBigEndian(header, quint32(size.width()));
    appendBigEndian(header, quint32(size.height()));
    // Deflate, adaptive filtering, no interlacing.
    for (const int field : {bitDepth, hasAlpha ? truecolourWithAlpha : truecolour, 0, 0, 0})
        header.append(char(field));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", {});
    return png;
}

/// The rows `first` to `last` of `picture` on white, as `fitted` lays them.
QImage onWhite(const QImage& picture, int first, int last)
{
    QImage rows(picture.width(), last - first, QImage::Format_RGB32);
    rows.fill(Qt::white);
    QPainter(&rows).drawImage(0, 0, picture, 0, first, picture.width(), rows.height());
    return rows;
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

    // In bands of rows at once: a large picture would otherwise take one thread longer than its PNG takes them all.
    QImage backed(size, QImage::Format_RGB32);
    paintInBands(backed, [&](QImage& band, int top) {
        band.fill(Qt::white);
        QPainter(&band).drawImage(0, 0, image, 0, top, band.width(), band.height());
    });
    return backed;
}

void paintInBands(QImage& image, const std::function<void(QImage& band, int top)>& paint)
{
    const int bands = std::clamp(image.height() / leastRowsPerStrip, 1, stripPool().maxThreadCount());
    const int rowsPerBand = (image.height() + bands - 1) / bands;
    QList<int> tops;
    for (int top = 0; top < image.height(); top += rowsPerBand)
        tops.append(top);
    // Detached here, as no thread may do that for itself.
    uchar* const rows = image.bits();
    QtConcurrent::blockingMap(&stripPool(), tops, [&](int top) {
        QImage band(rows + qsizetype(top) * image.bytesPerLine(), image.width(),
                    std::min(rowsPerBand, image.height() - top), image.bytesPerLine(), image.format());
        paint(band, top);
    });
}

std::optional<QByteArray> png(const QImage& picture, Compression compression)
{
    if (picture.isNull())
        return std::nullopt;
    // Rows are converted one at a time, which a colour table would not survive.
    const bool isRowWise = picture.depth() >= 8 && picture.colorCount() == 0;
    const QImage image = isRowWise
        ? picture
        : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::vector<Strip> strips = stripsOf(image.size(), pngFormat(image));
    QtConcurrent::blockingMap(&stripPool(), strips,
                              [&](Strip& strip) { strip.isSound = compress(image, strip, compression); });
    return joined(strips, image.size(), image.hasAlphaChannel());
}

/// What the strips read and write, for as long as any of them is compressed.
struct PngOnWhite::Strips {
    /// Kept, as the strips read it through `rows`, which does not hold it.
    std::shared_ptr<const QImage> picture;
    /// Its pixels: the picture itself may be detached meanwhile, on the thread that draws into it.
    QImage rows;
    std::vector<Strip> strips;
};

PngOnWhite::PngOnWhite(QSize size)
    : m_size(size)
    , m_rowsDrawn(size.height(), false)
{
}

PngOnWhite::~PngOnWhite() = default;

void PngOnWhite::add(std::shared_ptr<const QImage> picture, int first, int count)
{
    if (picture->size() != m_size || first < 0 || count < 0 || first + count > m_size.height())
        return;
    if (!m_strips) {
        const QImage rows(picture->constBits(), picture->width(), picture->height(), picture->bytesPerLine(),
                          picture->format());
        m_strips = std::make_shared<Strips>(Strips{std::move(picture), rows, stripsOf(m_size, QImage::Format_RGB888)});
        m_started.assign(m_strips->strips.size(), false);
    }
    std::fill_n(m_rowsDrawn.begin() + first, count, true);
    for (std::size_t index = 0; index < m_started.size(); ++index) {
        const Strip& strip = m_strips->strips[index];
        const int from = std::max(strip.top - 1, 0);
        const auto rows = m_rowsDrawn.begin();
        if (m_started[index] || !std::all_of(rows + from, rows + strip.top + strip.rows, std::identity()))
            continue;
        m_started[index] = true;
        // The others go on drawing into the picture meanwhile, but only into rows that no strip reads.
        m_compressing.append(QtConcurrent::run(&stripPool(), [strips = m_strips, index, from] {
            Strip& strip = strips->strips[index];
            strip.isSound
                = compress(onWhite(strips->rows, from, strip.top + strip.rows), strip, Compression::quick, from);
        }));
    }
}

std::optional<QByteArray> PngOnWhite::finish()
{
    for (QFuture<void>& compressing : m_compressing)
        compressing.waitForFinished();
    if (!m_strips || !std::ranges::all_of(m_started, std::identity()))
        return std::nullopt;
    return joined(m_strips->strips, m_size, false);
}

namespace {

/// The pixels of a line of `from` that each of `to` pixels covers, and how much of each it covers.
struct Cover {
    int first = 0;
    std::vector<float> shares;
    /// One over the sum of the shares.
    float scale = 1;
};

std::vector<Cover> coversOf(int from, int to)
{
    std::vector<Cover> covers(to);
    const double step = double(from) / to;
    for (int index = 0; index < to; ++index) {
        const double start = index * step;
        const double end = std::min((index + 1) * step, double(from));
        Cover& cover = covers[index];
        cover.first = int(start);
        double sum = 0;
        for (int pixel = cover.first; pixel < end; ++pixel) {
            const double share = std::min(pixel + 1.0, end) - std::max(double(pixel), start);
            cover.shares.push_back(float(share));
            sum += share;
        }
        cover.scale = float(1 / sum);
    }
    return covers;
}

} // namespace

struct ShrunkOnWhite::Shrinking {
    /// Kept, as the rows are read through `pixels`, which does not hold it.
    std::shared_ptr<const QImage> picture;
    const uchar* pixels = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    std::vector<Cover> rows;
    std::vector<Cover> columns;
    QImage copy;
    /// Its pixels, detached once, so that each thread writes only its own rows.
    uchar* copyPixels = nullptr;

    /// The copy's rows from `first` to `last`.
    void make(int first, int last) const
    {
        std::vector<float> sums(std::size_t(width) * 3);
        for (int row = first; row < last; ++row) {
            std::ranges::fill(sums, 0.0F);
            const Cover& down = rows[row];
            for (std::size_t line = 0; line < down.shares.size(); ++line) {
                const float share = down.shares[line];
                const auto* from
                    = reinterpret_cast<const QRgb*>(pixels + (down.first + qsizetype(line)) * bytesPerLine);
                for (int x = 0; x < width; ++x) {
                    // Premultiplied: on white, each channel gains what the pixel leaves uncovered.
                    const QRgb pixel = from[x];
                    const int uncovered = 255 - qAlpha(pixel);
                    float* sum = &sums[std::size_t(x) * 3];
                    sum[0] += share * float(qRed(pixel) + uncovered);
                    sum[1] += share * float(qGreen(pixel) + uncovered);
                    sum[2] += share * float(qBlue(pixel) + uncovered);
                }
            }
            auto* to = reinterpret_cast<QRgb*>(copyPixels + qsizetype(row) * copy.bytesPerLine());
            for (int x = 0; x < copy.width(); ++x) {
                const Cover& across = columns[x];
                float channels[3] = {};
                for (std::size_t column = 0; column < across.shares.size(); ++column) {
                    const float* sum = &sums[(across.first + column) * 3];
                    for (int channel = 0; channel < 3; ++channel)
                        channels[channel] += across.shares[column] * sum[channel];
                }
                const float scale = down.scale * across.scale;
                const auto level
                    = [&](int channel) { return std::clamp(int(channels[channel] * scale + 0.5F), 0, 255); };
                to[x] = qRgb(level(0), level(1), level(2));
            }
        }
    }
};

ShrunkOnWhite::ShrunkOnWhite(QSize size)
    : m_size(size)
    , m_started(size.height(), false)
{
}

ShrunkOnWhite::~ShrunkOnWhite() = default;

void ShrunkOnWhite::add(std::shared_ptr<const QImage> picture, int first, int count)
{
    if (!m_shrinking) {
        if (picture->width() < m_size.width() || picture->height() < m_size.height()
            || picture->format() != QImage::Format_ARGB32_Premultiplied)
            return;
        auto shrinking = std::make_shared<Shrinking>();
        shrinking->pixels = picture->constBits();
        shrinking->bytesPerLine = picture->bytesPerLine();
        shrinking->width = picture->width();
        shrinking->rows = coversOf(picture->height(), m_size.height());
        shrinking->columns = coversOf(picture->width(), m_size.width());
        shrinking->copy = QImage(m_size, QImage::Format_RGB32);
        shrinking->copyPixels = shrinking->copy.bits();
        shrinking->picture = std::move(picture);
        m_shrinking = std::move(shrinking);
        m_rowsDrawn.assign(m_shrinking->picture->height(), false);
    } else if (picture != m_shrinking->picture) {
        return;
    }
    if (first < 0 || count < 0 || first + count > int(m_rowsDrawn.size()))
        return;
    std::fill_n(m_rowsDrawn.begin() + first, count, true);

    // Each run of rows that can be made now is shared among the pool's threads.
    const auto isReady = [&](int row) {
        const Cover& cover = m_shrinking->rows[row];
        const auto lines = m_rowsDrawn.begin() + cover.first;
        return !m_started[row] && std::all_of(lines, lines + qsizetype(cover.shares.size()), std::identity());
    };
    constexpr int leastRows = 16;
    for (int row = 0; row < m_size.height();) {
        if (!isReady(row)) {
            ++row;
            continue;
        }
        int end = row;
        while (end < m_size.height() && isReady(end))
            m_started[end++] = true;
        const int pieces = std::clamp((end - row) / leastRows, 1, stripPool().maxThreadCount());
        const int rowsPerPiece = (end - row + pieces - 1) / pieces;
        for (int top = row; top < end; top += rowsPerPiece) {
            m_making.append(QtConcurrent::run(&stripPool(),
                                              [shrinking = m_shrinking, top, last = std::min(top + rowsPerPiece, end)] {
                                                  shrinking->make(top, last);
                                              }));
        }
        row = end;
    }
}

std::optional<QImage> ShrunkOnWhite::finish()
{
    for (QFuture<void>& making : m_making)
        making.waitForFinished();
    if (!m_shrinking || !std::ranges::all_of(m_started, std::identity()))
        return std::nullopt;
    return m_shrinking->copy;
}

std::optional<QByteArray> jpeg(const QImage& image, double quality)
{
    return encode(image, "JPEG", qRound(quality * 100));
}

} // namespace bitmaps
