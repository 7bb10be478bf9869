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

/// The extensions to offer in a file dialog, and to accept in a drop.
QStringList extensions();

} // namespace pictures
