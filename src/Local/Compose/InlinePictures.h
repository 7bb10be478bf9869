#pragma once

#include <QJsonObject>

#include <optional>

class RenderCache;
struct LocalLibrary;

// A rendered page can load nothing, so its pictures go to the core script as Base64.

/// `{mime, base64}`.
QJsonValue inlinePicture(const QByteArray& content, const QString& mime);

/// The same for a stored picture, as pages draw it (`drawnPictures`), with the type that its bytes show; null when
/// there is none to read.
QJsonValue inlinePictureFile(const RenderCache& cache, const std::optional<QString>& path);

/// The data URI of every asset that the style's layers use and the set has, by asset name.
QJsonObject layerUris(const LocalLibrary& library, const RenderCache& cache, const QString& set,
                      const QJsonObject& style);
