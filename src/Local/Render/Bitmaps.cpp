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

/// Each row with the "up" filter, which is the quickest to apply and compresses captures well at the lowest level.
/// Row by row, in a few rows' worth of memory.
bool compress(const QImage& image, Strip& strip)
{
    const QImage::Format format = pngFormat(image);
    const auto converted = [&](int y) {
        return QImage(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), image.format())
            .convertToFormat(format);
    };
    const qsizetype rowBytes = qsizetype(image.width()) * (format == QImage::Format_RGB888 ? 3 : 4);

    z_stream stream{};
    constexpr int rawDeflate = -15;
    constexpr int memoryLevel = 8;
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, rawDeflate, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });
    stream.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
    stream.avail_out = uInt(strip.deflated.size());

    QByteArray filtered(rowBytes + 1, Qt::Uninitialized);
    filtered[0] = 2;
    auto* const out = reinterpret_cast<uchar*>(filtered.data()) + 1;
    QImage previous = strip.top > 0 ? converted(strip.top - 1) : QImage();
    for (int y = strip.top; y < strip.top + strip.rows; ++y) {
        QImage line = converted(y);
        const uchar* row = line.constScanLine(0);
        if (previous.isNull()) {
            std::copy_n(row, rowBytes, out);
        } else {
            const uchar* above = previous.constScanLine(0);
            for (qsizetype i = 0; i < rowBytes; ++i)
                out[i] = uchar(row[i] - above[i]);
        }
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

std::optional<QByteArray> png(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    // Rows are converted one at a time, which a colour table would not survive.
    const bool isRowWise = picture.depth() >= 8 && picture.colorCount() == 0;
    const QImage image = isRowWise
        ? picture
        : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int strips = std::clamp(image.height() / leastRowsPerStrip, 1, stripPool().maxThreadCount());
    const int rowsPerStrip = (image.height() + strips - 1) / strips;
    QList<Strip> parts;
    for (int top = 0; top < image.height(); top += rowsPerStrip) {
        const int rows = std::min(rowsPerStrip, image.height() - top);
        Strip strip{.top = top, .rows = rows, .isLast = top + rows == image.height()};
        // Room for the whole strip even if it does not compress, and for the empty block that ends it on a byte.
        constexpr uLong flushBytes = 16;
        const qsizetype rowBytes = qsizetype(image.width()) * (pngFormat(image) == QImage::Format_RGB888 ? 3 : 4);
        strip.deflated.resize(qsizetype(deflateBound(nullptr, uLong(rows * (rowBytes + 1))) + flushBytes));
        parts.append(std::move(strip));
    }
    QtConcurrent::blockingMap(&stripPool(), parts, [&image](Strip& strip) { strip.isSound = compress(image, strip); });

    constexpr char zlibHeader[] = {0x78, 0x01};
    QByteArray data(zlibHeader, sizeof zlibHeader);
    uLong adler = adler32(0, nullptr, 0);
    for (const Strip& strip : std::as_const(parts)) {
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
    appendBigEndian(header, quint32(image.width()));
    appendBigEndian(header, quint32(image.height()));
    // Deflate, adaptive filtering, no interlacing.
    for (const int field : {bitDepth, image.hasAlphaChannel() ? truecolourWithAlpha : truecolour, 0, 0, 0})
        header.append(char(field));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", {});
    return png;
}

std::optional<QByteArray> jpeg(const QImage& image, double quality)
{
    return encode(image, "JPEG", qRound(quality * 100));
}

} // namespace bitmaps
