#include "Local/Render/GaussianBlur.h"

#include "support/Testing.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace {

QImage transparent(QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(Qt::transparent);
    return image;
}

/// Soft and hard edges, and noise, for every kind of sum that a blur makes.
QImage picture(QImage::Format format)
{
    QImage image = transparent({300, 200}, format);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 90, 40, 220));
    painter.drawEllipse(QRectF(10.5, 20.25, 250, 160));
    painter.fillRect(150, 0, 40, 200, QColor(20, 160, 240));
    painter.end();
    QRandomGenerator noise(7);
    for (int y = 60; y < 140; y += 3) {
        for (int x = 40; x < 260; x += 5)
            image.setPixelColor(x, y, QColor::fromRgb(noise.generate() | 0xFF000000));
    }
    return image;
}

QImage placed(const QImage& image, QSize sheet, QPoint at)
{
    QImage placed = transparent(sheet, image.format());
    QPainter painter(&placed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, image);
    return placed;
}

} // namespace

// A blur is worked out in parts, on every core, and only as far as it reaches: none of that may show.
TEST(GaussianBlur, APictureBlursAlikeWhereverItLiesInATransparentSheet)
{
    for (const QImage::Format format : {QImage::Format_Alpha8, QImage::Format_ARGB32_Premultiplied}) {
        for (const double sigma : {0.4, 3.0, 43.47}) {
            SCOPED_TRACE(QString("format %1, sigma %2").arg(int(format)).arg(sigma).toStdString());
            const QImage source = picture(format);
            const int reach = gaussianReach(sigma);
            QImage alone = placed(source, source.size() + QSize(2 * reach, 2 * reach), {reach, reach});
            gaussianBlur(alone, sigma);

            // Tall and narrow, and wide, so that the picture straddles the parts that the blur is cut into.
            for (const QSize sheet : {QSize(source.width() + 2 * reach + 37, 2600), QSize(5200, 900 + 2 * reach)}) {
                const QPoint at(reach + 29, reach + 611 * (sheet.height() > 2000));
                QImage within = placed(source, sheet, at);
                gaussianBlur(within, sigma);
                const QRect where(at - QPoint(reach, reach), alone.size());
                EXPECT_TRUE(within.copy(where) == alone);
                // What lies beyond the blur's reach stays transparent.
                QPainter painter(&within);
                painter.setCompositionMode(QPainter::CompositionMode_Clear);
                painter.fillRect(where, Qt::transparent);
                painter.end();
                EXPECT_TRUE(within == transparent(sheet, format));
            }
        }
    }
}
