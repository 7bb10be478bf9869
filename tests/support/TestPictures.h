#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

/// The bytes of a picture file of one colour. `format` is one of Qt's: "PNG", "JPEG", "WEBP", "TIFF".
QByteArray testPicture(const QColor& color = Qt::red, const QSize& size = {39, 85}, const char* format = "PNG");

/// A picture file of stripes and noise, in which every pixel shows how the picture was scaled.
QByteArray testPhotograph(const QSize& size, const char* format = "JPEG");
