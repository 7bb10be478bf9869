#pragma once

#include "Local/Request.h"
#include "Local/Response.h"

#include <optional>

// What the routes that serve or take pictures have in common.

/// The values of "Cache-Control".
namespace caching {

inline const QString immutable = QStringLiteral("public, max-age=31536000, immutable");
inline const QString noStore = QStringLiteral("no-store");
inline const QString noCache = QStringLiteral("no-cache");

} // namespace caching

/// The query's "appearance" when it is exactly "light" or "dark".
std::optional<QString> appearance(const Query& query);

/// The picture with its sniffed type, or the 404 reply when there is none to read.
Response serveImage(const std::optional<QString>& path, const QString& cacheControl);

/// Marks the reply as a download.
void offerAsFile(Response& reply, const QString& filename);

/// Throws the 400 reply when the values would name a file outside its folder.
void requireNameParts(const QStringList& parts);

/// Throws the 400 reply when an upload has no content.
void requirePicture(const QByteArray& body);
