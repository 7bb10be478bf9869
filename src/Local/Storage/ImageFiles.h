#pragma once

#include <QStringList>

#include <optional>

/// How the library names, finds and replaces its picture files. A "stem" is a file's path without the extension.
namespace images {

/// In the order in which they are tried.
inline const QStringList extensions{"png", "jpg", "jpeg", "webp"};

QString mimeForExtension(const QString& path);
/// The type by the first bytes, else by the extension of `fallbackPath`.
QString sniffMime(const QByteArray& data, const QString& fallbackPath);
/// The extension under which an upload of this content type is stored.
QString mimeToExt(const QString& mime);

/// The name of a content-addressed file: 32 hexadecimal digits.
QString sha(const QByteArray& data);

/// Whether values from a request can be joined into a file name that stays in its folder. An empty one can.
bool areNameParts(const QStringList& parts);

/// The first file that exists for the stem.
std::optional<QString> find(const QString& stem);
/// Stores the picture, and only then removes the stem's other files, so that a failed write leaves the old picture.
/// Gives the path of the stored file.
QString replace(const QString& stem, const QString& extension, const QByteArray& content);
/// Removes the stem's file under every extension; throws when one stays.
void removeAll(const QString& stem);

/// The stem of a page's picture in the backgrounds or overlays folder. Check its values with `areNameParts` first.
QString pageStem(const QString& folder, const QString& set, const QString& page, const QString& os);
/// A page's picture in the backgrounds or overlays folder.
std::optional<QString> findImage(const QString& folder, const QString& set, const QString& page, const QString& os);

} // namespace images
