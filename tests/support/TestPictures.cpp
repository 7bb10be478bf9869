#include "support/TestPictures.h"

#include <QBuffer>
#include <QImage>

QByteArray testPicture(const QColor& color, const QSize& size, const char* format)
{
    QImage image(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(color);
    QBuffer file;
    if (!image.save(&file, format))
        qFatal("Qt cannot write a %s picture", format);
    return file.data();
}

QByteArray testPhotograph(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int((quint32(x) * 2654435761U ^ quint32(y) * 40503U) >> 26);
            row[x] = qRgb((x / 7 + noise) % 256, (y / 5 + noise) % 256, ((x + y) / 11 + noise) % 256);
        }
    }
    QBuffer file;
    if (!image.save(&file, format))
        qFatal("Qt cannot write a %s picture", format);
    return file.data();
}
