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
