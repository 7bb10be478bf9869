#include "Local/Render/GaussianBlur.h"

#include <QImage>
#include <QTransform>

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

/// Whole rows are summed at a time, which keeps to the cache and lets the compiler use vector instructions.
QImage averagedDown(const QImage& source, Box box)
{
    const qsizetype length = source.bytesPerLine();
    const std::vector<uchar> blank(length);
    const auto row = [&](int y) { return y >= 0 && y < source.height() ? source.constScanLine(y) : blank.data(); };
    const float share = 1 / (2 * box.radius + 1 + 2 * box.edge);

    QImage result(source.size(), source.format());
    std::vector<int> sums(length);
    int* const sum = sums.data();
    for (int y = 0; y <= box.radius; ++y) {
        const uchar* const line = row(y);
        for (qsizetype i = 0; i < length; ++i)
            sum[i] += line[i];
    }
    for (int y = 0; y < source.height(); ++y) {
        const uchar* const above = row(y - box.radius - 1);
        const uchar* const leaving = row(y - box.radius);
        const uchar* const below = row(y + box.radius + 1);
        uchar* const out = result.scanLine(y);
        for (qsizetype i = 0; i < length; ++i) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is not vectorised.
            out[i] = uchar((float(sum[i]) + box.edge * float(above[i] + below[i])) * share + 0.5F);
            sum[i] += below[i] - leaving[i];
        }
    }
    return result;
}

} // namespace

void gaussianBlur(QImage& image, double sigma)
{
    if (!(sigma > 0))
        return;
    const Box box = Box::withVariance(sigma * sigma / passes);
    for (const int quarterTurn : {90, -90}) {
        for (int pass = 0; pass < passes; ++pass)
            image = averagedDown(image, box);
        image = image.transformed(QTransform().rotate(quarterTurn));
    }
}
