#pragma once

#include "Local/Context.h"
#include "Local/Routes/RouteTable.h"

// The picture behind a page and the one above it, which differ only in their folder.

Response getImage(const Context& context, const QString& folder, const Request& request);
Response hasImage(const Context& context, const QString& folder, const Request& request);
Response replaceImage(const Context& context, const QString& folder, const Request& request);
Response removeImage(const Context& context, const QString& folder, const Request& request);

template <auto handler>
Response inBackgrounds(Context& context, const Request& request)
{
    return handler(context, context.library.backgrounds(), request);
}

template <auto handler>
Response inOverlays(Context& context, const Request& request)
{
    return handler(context, context.library.overlays(), request);
}
