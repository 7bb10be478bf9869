/*
 * Stores uploaded icons under a hash of their bytes and serves them back by that name. Other bytes
 * get another name, which is why a repeated upload writes nothing and a served icon may be cached
 * as immutable.
 */
#include "Local/Routes/AppIconRoutes.h"

#include "Local/Context.h"
#include "Local/Routes/ImageReplies.h"
#include "Local/Storage/ImageFiles.h"
#include "Support/Files.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString iconExtension(const QString& contentType)
{
    // Each extension given here must also be in the pattern of `appIcon`, or the icon could be
    // stored but not fetched.
    if (contentType.contains(u"jpeg") || contentType.contains(u"jpg"))
        return "jpg";
    return contentType.contains(u"webp") ? "webp" : "png";
}

} // namespace

Response uploadAppIcon(Context& context, const Request& request)
{
    requirePicture(request.body);
    const QString name = images::sha(request.body) + u'.' + iconExtension(request.contentType);
    if (const QString path = context.library.appIcons() + u'/' + name; !QFileInfo::exists(path))
        files::write(path, request.body);
    return Response::ok({{"icon", appIconPrefix.toString() + name}});
}

Response appIcon(Context& context, const Request& request)
{
    static const QRegularExpression iconName(R"(\A[a-f0-9]{32}\.(png|jpg|webp)\z)");
    // The path must begin with the prefix, as `sliced` does not check it.
    const QString name = request.path.sliced(appIconPrefix.size());
    if (!name.contains(iconName))
        return Response::notFound();
    return serveImage(context.library.appIcons() + u'/' + name, caching::immutable);
}
