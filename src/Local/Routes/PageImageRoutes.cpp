/*
 * Finds, replaces and removes the one picture that a set, page and platform have in the folder
 * that the caller passes. Each handler reads the query through `Target`, so the same defaults hold
 * for all of them. The two that change files check the name first, and drop the drawn copies along
 * with the file.
 */
#include "Local/Routes/PageImageRoutes.h"

#include "Local/Routes/ImageReplies.h"
#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/ImageFiles.h"

namespace {

/// The picture that a request means. The platform is taken as it was sent.
struct Target {
    // A query without parameters means the set "default", the page "home" and "android".
    explicit Target(const Query& query)
        : set(query.value("set", "default"))
        , page(query.value("page", "home"))
        , os(query.value("os", "android"))
    {
    }

    void requireSafeName() const { requireNameParts({set, page, os}); }
    std::optional<QString> fileIn(const QString& folder) const { return images::findImage(folder, set, page, os); }

    QString set;
    QString page;
    QString os;
};

} // namespace

Response getImage(const Context& context, const QString& folder, const Request& request)
{
    return servePicture(context.cache, Target(request.query).fileIn(folder), request.query, caching::noStore);
}

Response hasImage(const Context&, const QString& folder, const Request& request)
{
    // A missing picture is an answer here, not a 404.
    return Response::json(QJsonObject{{"exists", Target(request.query).fileIn(folder).has_value()}});
}

Response replaceImage(const Context& context, const QString& folder, const Request& request)
{
    const Target target(request.query);
    target.requireSafeName();
    requirePicture(request.body);
    // The stem lacks the extension, which comes from the upload's content type, so the new picture
    // may have another format than the old one.
    const QString stem = images::pageStem(folder, target.set, target.page, target.os);
    drawnPictures::forgetStem(context.cache, stem);
    // `replace` runs first and returns the path of the new file, from which the drawn copy is then
    // prepared.
    drawnPictures::prepare(context.cache, images::replace(stem, images::mimeToExt(request.contentType), request.body));
    return Response::ok();
}

Response removeImage(const Context& context, const QString& folder, const Request& request)
{
    const Target target(request.query);
    target.requireSafeName();
    // A replacement that was interrupted leaves two files, and the second must not take the place of the first.
    if (const std::optional<QString> file = target.fileIn(folder)) {
        // Cuts at the last dot only: "a.b.png" gives "a.b".
        const QString stem = file->section(u'.', 0, -2);
        drawnPictures::forgetStem(context.cache, stem);
        images::removeAll(stem);
    }
    // Removing a picture that does not exist succeeds as well.
    return Response::ok();
}
