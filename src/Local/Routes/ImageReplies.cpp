/*
 * Turns picture files into replies for the routes that share them. `serveImage` and `servePicture`
 * differ in how they read the bytes, and both end in `imageReply`, so a missing path and an
 * unreadable file give the same 404. The two checks throw instead of returning, which ends the
 * calling route before it stores anything.
 */
#include "Local/Routes/ImageReplies.h"

#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/ImageFiles.h"
#include "Support/Files.h"

namespace {

// An absent path arrives as an empty string, which goes unused, because without a path there is no
// content either.
Response imageReply(const std::optional<QByteArray>& content, const QString& path, const QString& cacheControl)
{
    if (!content)
        return Response::notFound();
    // Only a picture that was found carries the caller's cache rule.
    return {.mime = images::sniffMime(*content, path), .body = *content, .headers = {{"Cache-Control", cacheControl}}};
}

} // namespace

std::optional<QString> appearance(const Query& query)
{
    const QString value = query.value("appearance");
    return value == u"light" || value == u"dark" ? std::optional(value) : std::nullopt;
}

Response serveImage(const std::optional<QString>& path, const QString& cacheControl)
{
    return imageReply(path ? files::read(*path) : std::nullopt, path.value_or(QString()), cacheControl);
}

std::optional<QByteArray> readPicture(const RenderCache& cache, const std::optional<QString>& path, const Query& query)
{
    if (!path)
        return std::nullopt;
    // Only the exact value "1" chooses the drawn copy; "drawn=true" reads the file itself.
    return query.value("drawn") == u"1" ? drawnPictures::read(cache, *path) : files::read(*path);
}

Response servePicture(const RenderCache& cache, const std::optional<QString>& path, const Query& query,
                      const QString& cacheControl)
{
    return imageReply(readPicture(cache, path, query), path.value_or(QString()), cacheControl);
}

void offerAsFile(Response& reply, const QString& filename)
{
    reply.headers.insert("Content-Disposition", "attachment; filename=\"" + filename + u'"');
}

void requireNameParts(const QStringList& parts)
{
    if (!images::areNameParts(parts))
        throw Failure::refusal(400, "Bad file name");
}

void requirePicture(const QByteArray& body)
{
    if (body.isEmpty())
        throw Failure::refusal(400, "Empty image");
}
