#include "Local/Routes/ImageReplies.h"

#include "Local/Storage/ImageFiles.h"
#include "Support/Files.h"

std::optional<QString> appearance(const Query& query)
{
    const QString value = query.value("appearance");
    return value == u"light" || value == u"dark" ? std::optional(value) : std::nullopt;
}

Response serveImage(const std::optional<QString>& path, const QString& cacheControl)
{
    const std::optional<QByteArray> content = path ? files::read(*path) : std::nullopt;
    if (!content)
        return Response::notFound();
    return {.mime = images::sniffMime(*content, *path), .body = *content, .headers = {{"Cache-Control", cacheControl}}};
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
