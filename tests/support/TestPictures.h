#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

/// The bytes of a picture file of one colour. `format` is one of Qt's: "PNG", "JPEG", "WEBP", "TIFF".
QByteArray testPicture(const QColor& color = Qt::red, const QSize& size = {39, 85}, const char* format = "PNG");

/// How a picture says what its colour values mean. Both wide ones mean Display P3's primaries with a gamma of 2.2, in
/// which the colours of `taggedPicture` look clearly different than in sRGB.
enum class ColourTag { none, srgb, displayP3Profile, primariesAndGamma, gammaAlone };

/// Bands of strong colours, from top to bottom, tagged as asked. Only a PNG carries sRGB, primaries or a gamma alone.
QByteArray taggedPicture(ColourTag tag, const QSize& size = {40, 80}, const char* format = "PNG", int alpha = 255);

/// A PNG of one colour, meant in Display P3.
QByteArray inDisplayP3(const QColor& colour, const QSize& size = {40, 80});

/// A picture file of stripes and noise, in which every pixel shows how the picture was scaled.
QByteArray testPhotograph(const QSize& size, const char* format = "JPEG");
