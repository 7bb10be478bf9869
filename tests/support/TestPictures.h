#pragma once

#include <QByteArray>
#include <QColor>
#include <QColorSpace>
#include <QImage>
#include <QSize>

/// The bytes of a picture file of one colour. `format` is one of Qt's: "PNG", "JPEG", "WEBP", "TIFF".
QByteArray testPicture(const QColor& color = Qt::red, const QSize& size = {39, 85}, const char* format = "PNG");

/// How a picture says what its colour values mean. The wide ones mean Display P3's primaries with a gamma of 2.2 (or,
/// in code points, with sRGB's curve), in which the colours of `taggedPicture` look clearly different than in sRGB.
enum class ColourTag { none, srgb, displayP3Profile, primariesAndGamma, gammaAlone, codePoints };

/// Bands of strong colours, from top to bottom, tagged as asked. Only a PNG carries sRGB, primaries or a gamma alone.
QByteArray taggedPicture(ColourTag tag, const QSize& size = {40, 80}, const char* format = "PNG", int alpha = 255);

/// How a picture holds its pixels.
enum class PixelForm { palette, grey };

/// The picture as a PNG with a palette in Display P3, or in greys with a grey profile of gamma 1.8. Without `tagged`,
/// the same pixels untagged.
QByteArray formedPicture(PixelForm form, const QImage& image, bool tagged = true);
/// The same of the bands of `taggedPicture`.
QByteArray formedPicture(PixelForm form, const QSize& size = {40, 80});

/// The picture's pixels in another colour space, as the profile says, and in the format asked for.
QByteArray retagged(const QImage& image, const QColorSpace& space, const char* format, int quality = -1);

/// Thin stripes and small text of strong colours on light cards, as an interface shows them: a picture on which
/// every loss of colour detail shows.
QImage colourfulDetail(const QSize& size);

/// A HEIC of the bands of `taggedPicture` whose colours only code points name: Display P3's primaries, sRGB's curve.
QByteArray heicWithCodePoints(const QSize& size);

/// A PNG of one colour, meant in Display P3.
QByteArray inDisplayP3(const QColor& colour, const QSize& size = {40, 80});

/// A picture file of stripes and noise, in which every pixel shows how the picture was scaled.
QByteArray testPhotograph(const QSize& size, const char* format = "JPEG");

/// A CMYK output profile (version 4) whose inks mean the colours of `cmykJpeg`'s pixels, tinted towards red and blue
/// and lifted in the shadows for perceptual rendering; its colorimetric table leaves them untinted.
QByteArray cmykProfile();

/// The picture in CMYK (or YCCK) as image editors write it: inverted behind Adobe's marker, with the profile, if
/// any, in its segments.
QByteArray cmykJpeg(const QImage& image, const QByteArray& profile, bool ycck = false);

/// The lines of pure green ink in a picture, top to bottom, each the box around its ink. Tests draw text in pure
/// green to find it. A pixel counts with at least `least` of green.
QList<QRect> greenLines(const QImage& picture, int least = 161);
