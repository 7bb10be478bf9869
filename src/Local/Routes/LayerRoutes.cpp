/*
 * Serves, takes and draws the pictures of layers. An upload and drawn HTML both end in
 * `storeLayer`, and the name that it returns goes out as `asset`, the parameter that
 * `serveLayerAsset` looks up.
 */
#include "Local/Routes/LayerRoutes.h"

#include "Local/Context.h"
#include "Local/Render/HTMLRenderer.h"
#include "Local/Routes/ImageReplies.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LayerAssets.h"

#include <cmath>

namespace {

constexpr double drawnLayerScale = 2;

// Both limits are themselves allowed.
bool isLayerSide(double length)
{
    return length >= 8 && length <= 1400;
}

} // namespace

Response serveLayerAsset(Context& context, const Request& request)
{
    const Query& query = request.query;
    // Clients may keep this reply for a year without asking again, so a name that has been given
    // out has to keep its content.
    return servePicture(context.cache, layerAsset(context.library, query.value("set", "default"), query.value("asset")),
                        query, caching::immutable);
}

Response uploadLayerAsset(Context& context, const Request& request)
{
    requirePicture(request.body);
    const QString set = request.query.value("set", "default");
    const QString asset
        = storeLayer(context.library, context.cache, set, request.body, images::mimeToExt(request.contentType));
    return Response::ok({{"asset", asset}});
}

QCoro::Task<Response> layerHTML(Context& context, Request request)
{
    const QJsonObject body = jsonObject(request.body);
    const QString html = body[u"html"].toString();
    // Cutting off the fraction comes before the check: 1400.9 passes as 1400, and 7.9 is refused
    // as 7. A missing or non-numeric side reads as 0 and is refused too.
    const QSizeF size(std::trunc(body[u"width"].toDouble()), std::trunc(body[u"height"].toDouble()));
    if (html.trimmed().isEmpty() || !isLayerSide(size.width()) || !isLayerSide(size.height()))
        throw Failure::refusal(400, "Need html, and width and height between 8 and 1400");

    const QByteArray png = co_await context.renderer.renderHTML(html, size, drawnLayerScale, /*opaque=*/false);
    const QString asset = storeLayer(context.library, context.cache, request.query.value("set", "default"), png, "png");
    // The size goes back as it was laid out, without `drawnLayerScale`.
    co_return Response::ok({{"asset", asset}, {"width", size.width()}, {"height", size.height()}});
}
