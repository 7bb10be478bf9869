/*
 * Maps a request's method and path to the function that answers it. `findRoute` goes through one
 * constant table from the top and returns the first route that fits, or else `unmatched`, so the
 * caller has a handler to call in either case. Plain functions and template instances stand side
 * by side: the document handlers are fixed to one kind of document each, and `inBackgrounds` and
 * `inOverlays` bind the same picture handlers to different folders.
 */
#include "Local/Routes/RouteTable.h"

#include "Local/Routes/AppIconRoutes.h"
#include "Local/Routes/AppRoutes.h"
#include "Local/Routes/AssetRoutes.h"
#include "Local/Routes/ConfigRoutes.h"
#include "Local/Routes/DocumentRoutes.h"
#include "Local/Routes/ExportRoute.h"
#include "Local/Routes/GalleryRoutes.h"
#include "Local/Routes/LayerRoutes.h"
#include "Local/Routes/PageImageRoutes.h"
#include "Local/Routes/PageRoutes.h"
#include "Local/Routes/PreviewRoutes.h"
#include "Local/Routes/RenderRoutes.h"
#include "Local/Routes/ScreenRoutes.h"
#include "Local/Routes/SetRoutes.h"
#include "Local/Routes/StickerRoutes.h"
#include "Local/Routes/TextFitRoute.h"

#include <algorithm>

namespace {

using Document = LocalDatabase::Document;

// Uses neither the context nor the request, so it says only that requests are being answered.
Response health(Context&, const Request&)
{
    return Response::ok();
}

// Has the form of any other handler, so a request that fits nothing takes the same way as one that
// does.
Response notFound(Context&, const Request&)
{
    return Response::notFound();
}

// A path that ends in a slash stands for everything below it, and any other must match in full.
// One path may appear once for each method, as "/api/sets" does. The order matters only where two
// entries fit the same request: an exact path below a prefix has to stand above that prefix, or it
// is never reached.
const Route routes[] = {
    {u"GET", u"/health", health},

    // Configuration, sets, pages and documents
    {u"GET", u"/api/config", getConfig},
    {u"GET", u"/api/sets", listSets},
    {u"POST", u"/api/sets", createSet},
    {u"PATCH", u"/api/sets", patchSet},
    {u"DELETE", u"/api/sets", deleteSet},
    {u"POST", u"/api/sets/duplicate", duplicateSet},
    {u"GET", u"/api/pages", listPages},
    {u"POST", u"/api/pages", savePages},
    {u"GET", u"/api/texts", getDocument<Document::texts>},
    {u"POST", u"/api/texts", saveDocument<Document::texts>},
    {u"GET", u"/api/styles", getDocument<Document::styles>},
    {u"POST", u"/api/styles", saveDocument<Document::styles>},
    {u"GET", u"/api/order", getDocument<Document::order>},
    {u"POST", u"/api/order", saveDocument<Document::order>},
    {u"GET", u"/api/screen-texts", screenTexts},

    // Previews, renders and export
    {u"GET", u"/preview", preview},
    {u"POST", u"/api/decor", decor},
    {u"GET", u"/api/hero", hero},
    {u"GET", u"/kesmo", kesmo},
    {u"GET", u"/composite", compositeRoute},
    {u"GET", u"/api/text-fit", textFit},
    {u"GET", u"/api/gallery-status", galleryStatus},
    {u"POST", u"/api/warm", warm},
    {u"POST", u"/api/regenerate", regenerate},
    {u"GET", u"/api/download-all", downloadAll},

    // Screens
    {u"GET", u"/api/screens", screens},
    {u"GET", u"/api/screen", serveScreen},
    {u"POST", u"/api/screen", uploadScreen},
    {u"DELETE", u"/api/screen", deleteScreen},
    {u"GET", u"/api/has-screen", hasScreen},
    {u"POST", u"/api/screen-html", screenHTML},

    // Backgrounds and overlays
    {u"GET", u"/api/background", inBackgrounds<getImage>},
    {u"POST", u"/api/background", inBackgrounds<replaceImage>},
    {u"DELETE", u"/api/background", inBackgrounds<removeImage>},
    {u"GET", u"/api/has-background", inBackgrounds<hasImage>},
    {u"GET", u"/api/overlay", inOverlays<getImage>},
    {u"POST", u"/api/overlay", inOverlays<replaceImage>},
    {u"DELETE", u"/api/overlay", inOverlays<removeImage>},
    {u"GET", u"/api/has-overlay", inOverlays<hasImage>},

    // Layer pictures and stickers
    {u"GET", u"/api/layer-asset", serveLayerAsset},
    {u"POST", u"/api/layer-asset", uploadLayerAsset},
    {u"POST", u"/api/layer-html", layerHTML},
    {u"GET", u"/api/sticker-packs", stickerPacks},
    {u"GET", u"/api/sticker-packs/items", stickerItems},
    {u"GET", u"/api/sticker-packs/image", serveSticker},
    {u"POST", u"/api/sticker-packs/items", addSticker},
    {u"POST", u"/api/sticker-packs/place", placeSticker},

    // Apps
    {u"POST", u"/api/tarnel/lookup", lookupApp},
    {u"POST", u"/api/tarnel/apps/save", saveApp},
    {u"POST", u"/api/tarnel/apps/unlisted", addUnlisted},
    {u"POST", u"/api/tarnel/apps/update", updateApp},
    {u"POST", u"/api/tarnel/apps/link", linkApp},
    {u"POST", u"/api/tarnel/apps/delete", deleteApp},
    {u"POST", u"/api/tarnel/app-icon", uploadAppIcon},
    {u"GET", appIconPrefix, appIcon},

    // The core script's assets
    {u"GET", u"/fonts/", getFont},
    {u"GET", u"/pattern/", getPattern},
};

// Kept outside the table, so the search never compares its empty method and path.
const Route unmatched{{}, {}, notFound};

} // namespace

// The reference is to a constant that lives as long as the program, so it stays valid however long
// a handler's coroutine takes.
const Route& findRoute(const Request& request)
{
    // "/fonts/a" fits the prefix "/fonts/", but "/fonts" does not, and "/api/sets/" does not fit
    // "/api/sets". The method counts as much as the path, so a known path with another method ends
    // as not found.
    const auto* match = std::ranges::find_if(routes, [&](const Route& route) {
        return request.method == route.method
            && (route.path.endsWith(u'/') ? request.path.startsWith(route.path) : request.path == route.path);
    });
    // The search in an array gives a pointer, and the one past the last entry means that nothing
    // fitted.
    return match == std::end(routes) ? unmatched : *match;
}
