#include "Local/Render/Bitmaps.h"
#include "support/Testing.h"

#include <QRandomGenerator>

namespace {

/// Noise beside flat colour, and alpha of every level where there is alpha: what neither filter nor flush may spoil.
QImage sample(const QSize& size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool isNoisy = (x / 16 + y / 16) % 2 == 0;
            const QRgb colour = isNoisy ? noise.generate() : qRgba(200, 40 + y % 200, 90, 255);
            image.setPixel(x, y, format == QImage::Format_RGB32 ? colour | 0xFF000000 : colour);
        }
    }
    return image.convertToFormat(format);
}

/// First rows and row counts, in the order in which web views happen to finish.
using Bands = QList<std::pair<int, int>>;

/// Feeds `picture` to `made` band by band, as web views draw into one picture while the bands before are encoded.
/// What each band lets begin has ended before the next band is drawn, so that what reads rows too soon reads them
/// blank, every time.
template <typename Made>
void feedInBands(const QImage& picture, const Bands& bands, Made& made)
{
    const auto drawn = std::make_shared<QImage>(bitmaps::transparent(picture.size()));
    for (qsizetype band = 0; band < bands.size(); ++band) {
        const auto [first, count] = bands[band];
        for (int y = first; y < first + count; ++y)
            std::copy_n(picture.constScanLine(y), picture.bytesPerLine(), drawn->scanLine(y));
        made.add(drawn, first, count);
        if (band + 1 < bands.size())
            EXPECT_FALSE(made.finish());
    }
}

} // namespace

TEST(BitmapsTest, APngGivesBackEveryPixelOfItsPicture)
{
    struct Case {
        QSize size;
        QImage::Format format;
    };
    const QList<Case> cases{{{1, 1}, QImage::Format_RGB32},
                            {{37, 5}, QImage::Format_ARGB32_Premultiplied},
                            // Tall enough to be compressed in strips, of a length that does not divide evenly.
                            {{301, 1243}, QImage::Format_RGB32},
                            {{301, 1243}, QImage::Format_ARGB32_Premultiplied},
                            {{64, 700}, QImage::Format_ARGB32},
                            {{70, 90}, QImage::Format_Indexed8}};
    for (const auto& [size, format] : cases) {
        for (const bitmaps::Compression compression : {bitmaps::Compression::quick, bitmaps::Compression::filtered}) {
            const QImage image = sample(size, format);
            const std::optional<QByteArray> png = bitmaps::png(image, compression);
            ASSERT_TRUE(png) << size.width() << "×" << size.height();
            const QImage back = QImage::fromData(*png, "PNG");
            ASSERT_EQ(back.size(), size);
            EXPECT_EQ(back.hasAlphaChannel(), image.hasAlphaChannel());
            // Qt's own reader and writer are the measure, as they were what made these files before.
            QByteArray reference;
            QBuffer buffer(&reference);
            image.save(&buffer, "PNG");
            const QImage expected = QImage::fromData(reference, "PNG").convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), expected) << size.width() << "×" << size.height();
        }
    }
}

TEST(BitmapsTest, AFilteredPngOfAPhotographIsSmaller)
{
    // Soft detail all over, as a photograph has: noise smoothed by a lens.
    QImage grain(600, 400, QImage::Format_RGB32);
    QRandomGenerator noise(11);
    for (int y = 0; y < grain.height(); ++y) {
        for (int x = 0; x < grain.width(); ++x)
            grain.setPixel(x, y, noise.generate() | 0xFF000000);
    }
    const QImage photograph = grain.scaled(150, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .scaled(grain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const qsizetype quick = bitmaps::png(photograph, bitmaps::Compression::quick)->size();
    const qsizetype filtered = bitmaps::png(photograph, bitmaps::Compression::filtered)->size();
    EXPECT_LT(filtered, quick * 9 / 10) << filtered << " against " << quick;
}

TEST(BitmapsTest, APngMadeAsItsRowsComeIsThePngOfTheWholePictureOnWhite)
{
    // Bands of rows that meet inside strips and between them.
    const QSize size(301, 1243);
    const QImage picture = sample(size, QImage::Format_ARGB32_Premultiplied);
    const QByteArray whole = *bitmaps::png(bitmaps::fitted(picture, size, true));
    const Bands orders[] = {
        {{0, 1243}},
        {{830, 413}, {0, 400}, {400, 430}},
        {{1242, 1}, {1, 1241}, {0, 1}},
    };
    for (const Bands& bands : orders) {
        bitmaps::PngOnWhite png(size);
        feedInBands(picture, bands, png);
        EXPECT_EQ(png.finish(), whole) << bands.size() << " bands";
    }

    // Until every row has come, or for a picture of another size, it makes nothing, which `png` is then left to make.
    bitmaps::PngOnWhite partial(size);
    partial.add(std::make_shared<QImage>(picture), 0, 1000);
    EXPECT_FALSE(partial.finish());
    bitmaps::PngOnWhite other(size);
    other.add(std::make_shared<QImage>(picture.copy(0, 0, 300, 1243)), 0, 1243);
    EXPECT_FALSE(other.finish());
}

TEST(BitmapsTest, AThumbnailMadeAsItsRowsComeIsTheSameForEveryBandingAndTheMeanOfItsPixels)
{
    const QSize size(1242, 2688);
    const QSize shrunk(400, 866);
    const QImage picture = sample(size, QImage::Format_ARGB32_Premultiplied);
    // The bands of a page drawn by three web views, and bands that end within the pixels that a row of the copy covers.
    const Bands orders[] = {
        {{0, 2688}},
        {{1792, 896}, {0, 1024}, {1024, 768}},
        {{2687, 1}, {1, 2686}, {0, 1}},
    };
    std::optional<QImage> first;
    for (const Bands& bands : orders) {
        bitmaps::ShrunkOnWhite thumbnail(shrunk);
        feedInBands(picture, bands, thumbnail);
        const std::optional<QImage> made = thumbnail.finish();
        ASSERT_TRUE(made) << bands.size() << " bands";
        ASSERT_EQ(made->size(), shrunk);
        if (!first)
            first = made;
        EXPECT_EQ(*made, *first) << bands.size() << " bands";
    }

    // Each pixel is the mean of those that it covers on white: black and see-through white squares make grey, and a
    // half-covered red lies half on white.
    QImage squares(4, 2, QImage::Format_ARGB32_Premultiplied);
    squares.fill(Qt::transparent);
    squares.setPixel(0, 0, qRgba(0, 0, 0, 255));
    squares.setPixel(1, 1, qRgba(0, 0, 0, 255));
    for (int x = 2; x < 4; ++x) {
        for (int y = 0; y < 2; ++y)
            squares.setPixel(x, y, qRgba(128, 0, 0, 128));
    }
    bitmaps::ShrunkOnWhite half(QSize(2, 1));
    half.add(std::make_shared<QImage>(squares), 0, 2);
    const std::optional<QImage> halved = half.finish();
    ASSERT_TRUE(halved);
    EXPECT_EQ(halved->pixel(0, 0), qRgb(128, 128, 128));
    EXPECT_EQ(halved->pixel(1, 0), qRgb(255, 127, 127));

    // Until every row has come, or for a smaller picture, it makes nothing, which `fitted` is then left to make.
    bitmaps::ShrunkOnWhite partial(shrunk);
    partial.add(std::make_shared<QImage>(picture), 0, 2000);
    EXPECT_FALSE(partial.finish());
    bitmaps::ShrunkOnWhite larger(QSize(1300, 866));
    larger.add(std::make_shared<QImage>(picture), 0, 2688);
    EXPECT_FALSE(larger.finish());
}
