#pragma once

#include "Local/Request.h"
#include "Local/Response.h"

#include <optional>

class RenderCache;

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

/// The content of a stored picture that pages draw: the file as it came, or, when the query has "drawn=1", what pages
/// draw of it (`drawnPictures`). The editor's preview asks for the latter, so that it is drawn as quickly as a page.
/// Nothing when the file cannot be read.
std::optional<QByteArray> readPicture(const RenderCache& cache, const std::optional<QString>& path, const Query& query);

/// As `serveImage`, with the content that `readPicture` gives. A copy has the format of its original.
Response servePicture(const RenderCache& cache, const std::optional<QString>& path, const Query& query,
                      const QString& cacheControl);

/// Marks the reply as a download.
void offerAsFile(Response& reply, const QString& filename);

/// Throws the 400 reply when the values would name a file outside its folder.
void requireNameParts(const QStringList& parts);

/// Throws the 400 reply when an upload has no content.
void requirePicture(const QByteArray& body);
