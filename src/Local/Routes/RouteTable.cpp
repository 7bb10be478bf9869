#include "Local/Routes/RouteTable.h"

#include <algorithm>

namespace {

Response health(Context&, const Request&)
{
    return Response::ok();
}

Response notFound(Context&, const Request&)
{
    return Response::notFound();
}

const Route routes[] = {
    {u"GET", u"/health", health},

    // Configuration, sets, pages and documents

    // Previews, renders and export

    // Screens

    // Backgrounds and overlays

    // Layer pictures and stickers

    // Apps

    // The core script's assets
};

const Route unmatched{{}, {}, notFound};

} // namespace

const Route& findRoute(const Request& request)
{
    const auto* match = std::ranges::find_if(routes, [&](const Route& route) {
        return request.method == route.method
            && (route.path.endsWith(u'/') ? request.path.startsWith(route.path) : request.path == route.path);
    });
    return match == std::end(routes) ? unmatched : *match;
}
