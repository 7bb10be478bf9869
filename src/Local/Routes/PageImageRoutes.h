#pragma once

#include "Local/Context.h"
#include "Local/Routes/RouteTable.h"

// The picture behind a page and the one above it, which differ only in their folder.

Response getImage(const QString& folder, const Request& request);
Response hasImage(const QString& folder, const Request& request);
Response replaceImage(const QString& folder, const Request& request);
Response removeImage(const QString& folder, const Request& request);

template <auto handler>
Response inBackgrounds(Context& context, const Request& request)
{
    return handler(context.library.backgrounds(), request);
}

template <auto handler>
Response inOverlays(Context& context, const Request& request)
{
    return handler(context.library.overlays(), request);
}
