#include "Local/Routes/LayerRoutes.h"

#include "Local/Context.h"
#include "Local/Render/HTMLRenderer.h"
#include "Local/Routes/ImageReplies.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LayerAssets.h"

#include <cmath>

Response serveLayerAsset(Context& context, const Request& request)
{
    const Query& query = request.query;
    return serveImage(layerAsset(context.library, query.value("set", "default"), query.value("asset")),
                      caching::immutable);
}

Response uploadLayerAsset(Context& context, const Request& request)
{
    requirePicture(request.body);
    const QString set = request.query.value("set", "default");
    const QString asset = storeLayer(context.library, set, request.body, images::mimeToExt(request.contentType));
    return Response::ok({{"asset", asset}});
}
