#pragma once

#include <QCoro/QCoroTask>
#include <QImage>

/// A picture ready to upload: PNG, JPEG or WebP, the formats that the web engine shows.
struct Picture {
    QByteArray data;
    QString mime;
};

/// The way in for every picture that the user brings. The content decides what a file is, not its name; whatever is
/// no picture throws `Error`.
namespace pictures {

/// Passes PNG, JPEG and WebP on unchanged and converts any other picture, such as HEIC or TIFF, to PNG.
/// Works off the calling thread.
QCoro::Task<Picture> fromBytes(QByteArray data);
QCoro::Task<Picture> fromFile(QString path);
/// For a picture that is already decoded, such as the clipboard's.
QCoro::Task<Picture> fromImage(QImage image);

/// The pixels, upright. Slow: call it off the main thread.
QImage decode(const QByteArray& data);

/// Whether a web engine may convert the picture's colours while it draws it, as it does for the wide gamut that phones
/// and Macs write: the PNG, JPEG or WebP carries a colour profile, or a PNG code points of another space than sRGB, or
/// its primaries with a gamma and no chunk that says that it is sRGB. A profile may still be sRGB's own, which only
/// `inSrgb` tells. Quick: it reads no pixels.
bool isColourManaged(const QByteArray& data);

/// Whether the picture's format gives up detail for size: a JPEG, or a WebP that is not lossless.
bool isLossy(const QByteArray& data);

/// A JPEG that samples the colour of every pixel, at `quality` from 0 to 1. Slow: call it off the main thread.
QByteArray jpeg(const QImage& image, double quality);

/// The picture's pixels converted to 8-bit sRGB, untagged, when a web engine would convert its colours; nothing when
/// it would not, when its colour space cannot be read, or when it is no picture. Slow: call it off the main thread.
std::optional<QImage> inSrgb(const QByteArray& data);

/// The extensions to offer in a file dialog, and to accept in a drop.
QStringList extensions();

} // namespace pictures
