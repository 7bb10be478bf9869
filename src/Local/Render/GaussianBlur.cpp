#include "Local/Render/GaussianBlur.h"

#include "Local/Render/Bitmaps.h"

#include <QImage>
#include <QThread>
#include <QTransform>
#include <QtConcurrent/QtConcurrentMap>

#include <cmath>
#include <vector>

namespace {

constexpr int passes = 3;

/// A moving average over `radius` rows to either side and the share `edge` of one more. The share lets three passes
/// have exactly the Gaussian's variance, also for blurs of less than a pixel.
struct Box {
    int radius;
    float edge;

    static Box withVariance(double variance)
    {
        const double r = std::floor(std::sqrt(12 * variance + 1) / 2 - 0.5);
        const double edge = (2 * r + 1) * (variance - r * (r + 1) / 3) / (2 * ((r + 1) * (r + 1) - variance));
        return {int(r), float(edge)};
    }
};

/// The part of the picture that one thread averages: bytes `first` to `end` of each row, rows `top` to `bottom`.
struct Tile {
    qsizetype first;
    qsizetype end;
    int top;
    int bottom;
};

/// The bytes of the tile's columns in each of its rows, averaged down the rows. Whole rows are summed at a time, which
/// keeps to the cache and lets the compiler use vector instructions. The sums are whole numbers, so a tile that
/// starts below the top sums the rows above it first and comes to the very bytes of one that runs from the top.
void averageDown(const QImage& source, uchar* result, Box box, Tile tile)
{
    const qsizetype length = tile.end - tile.first;
    const std::vector<uchar> blank(length);
    const auto row
        = [&](int y) { return y >= 0 && y < source.height() ? source.constScanLine(y) + tile.first : blank.data(); };
    const float share = 1 / (2 * box.radius + 1 + 2 * box.edge);

    std::vector<int> sums(length);
    int* const sum = sums.data();
    for (int y = tile.top - box.radius; y <= tile.top + box.radius; ++y) {
        const uchar* const line = row(y);
        for (qsizetype i = 0; i < length; ++i)
            sum[i] += line[i];
    }
    for (int y = tile.top; y < tile.bottom; ++y) {
        const uchar* const above = row(y - box.radius - 1);
        const uchar* const leaving = row(y - box.radius);
        const uchar* const below = row(y + box.radius + 1);
        uchar* const out = result + y * source.bytesPerLine() + tile.first;
        for (qsizetype i = 0; i < length; ++i) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is not vectorised.
            out[i] = uchar((float(sum[i]) + box.edge * float(above[i] + below[i])) * share + 0.5F);
            sum[i] += below[i] - leaving[i];
        }
    }
}

/// Each column is averaged on its own, so a wide picture is cut into strips of columns for every core; and a tall
/// one into bands of rows too, as a narrow picture would otherwise leave all but one core idle.
QImage averagedDown(const QImage& source, Box box)
{
    // A strip of whole cache lines, wide enough that a thread's start costs little beside its work.
    constexpr qsizetype narrowest = 1024;
    const int threads = QThread::idealThreadCount();
    const qsizetype length = source.bytesPerLine();
    const qsizetype strips = std::clamp<qsizetype>(length / narrowest, 1, threads);
    const qsizetype width = (length / strips + 63) / 64 * 64;
    // A band sums the rows above it before it begins: at least as many again of its own make that worth it.
    const int leastRows = std::max(32, 2 * (2 * box.radius + 1));
    const int bands = std::clamp(source.height() / leastRows, 1, std::max(1, int(threads / strips)));
    const int rowsPerBand = (source.height() + bands - 1) / bands;
    std::vector<Tile> tiles;
    for (qsizetype first = 0; first < length; first += width) {
        for (int top = 0; top < source.height(); top += rowsPerBand)
            tiles.push_back(
                {first, std::min(first + width, length), top, std::min(top + rowsPerBand, source.height())});
    }

    QImage result(source.size(), source.format());
    // Detached here, as no thread may do that for itself.
    uchar* const bits = result.bits();
    QtConcurrent::blockingMap(tiles, [&](const Tile& tile) { averageDown(source, bits, box, tile); });
    return result;
}

/// `source` turned a quarter, clockwise or not, as `QImage::transformed` turns it, in bands on every core.
template <typename Pixel>
QImage turnedWith(const QImage& source, bool clockwise)
{
    QImage turned(source.height(), source.width(), source.format());
    const int last = source.width() - 1;
    const int bottom = source.height() - 1;
    // In blocks of the source's rows, whose cache lines then serve the whole band before they go.
    constexpr int blockRows = 64;
    bitmaps::paintInBands(turned, [&](QImage& band, int top) {
        for (int block = 0; block < band.width(); block += blockRows) {
            const int blockEnd = std::min(block + blockRows, band.width());
            for (int y = 0; y < band.height(); ++y) {
                // A row of the turned picture is a column of the source.
                const int column = clockwise ? top + y : last - top - y;
                auto* const line = reinterpret_cast<Pixel*>(band.scanLine(y));
                for (int x = block; x < blockEnd; ++x) {
                    const int row = clockwise ? bottom - x : x;
                    line[x] = reinterpret_cast<const Pixel*>(source.constScanLine(row))[column];
                }
            }
        }
    });
    return turned;
}

QImage quarterTurned(const QImage& source, bool clockwise)
{
    if (source.depth() == 8 && source.colorCount() == 0)
        return turnedWith<uchar>(source, clockwise);
    if (source.depth() == 32)
        return turnedWith<quint32>(source, clockwise);
    return source.transformed(QTransform().rotate(clockwise ? 90 : -90));
}

} // namespace

void gaussianBlur(QImage& image, double sigma)
{
    if (!(sigma > 0))
        return;
    const Box box = Box::withVariance(sigma * sigma / passes);
    for (const bool clockwise : {true, false}) {
        for (int pass = 0; pass < passes; ++pass)
            image = averagedDown(image, box);
        image = quarterTurned(image, clockwise);
    }
}

int gaussianReach(double sigma)
{
    // Each pass reaches its radius and the one pixel further that its edge shares.
    return sigma > 0 ? passes * (Box::withVariance(sigma * sigma / passes).radius + 1) : 0;
}
