#include "Samples.h"

#include "Local/Render/Bitmaps.h"

#include <QPainter>

QByteArray sampleScreenshot()
{
    QImage image(1179, 2556, QImage::Format_RGB32);
    image.fill(0xf2f3f7);
    QRandomGenerator noise(1);
    for (int y = 240; y < 1040; ++y) {
        for (int x = 60; x < image.width() - 60; ++x) {
            const auto grainy = [&](int level) { return level + noise.bounded(24); };
            image.setPixel(x, y, qRgb(grainy(x / 6), grainy(y / 5), grainy(150)));
        }
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int top = 1100; top < image.height(); top += 240)
        painter.drawRoundedRect(60, top, image.width() - 120, 200, 40, 40);
    painter.end();
    return bitmaps::png(image).value();
}

QByteArray sampleSticker(int number)
{
    QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv(number * 110 % 360, 200, 240));
    painter.drawEllipse(image.rect().adjusted(8, 8, -8, -8));
    painter.end();
    return bitmaps::png(image).value();
}
