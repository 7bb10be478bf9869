#pragma once

#include "Local/Context.h"
#include "Local/Routes/RouteTable.h"

// The picture behind a page and the one above it, which differ only in their folder.

Response getImage(const LocalLibrary& library, const QString& folder, const Request& request);
Response hasImage(const LocalLibrary& library, const QString& folder, const Request& request);
Response replaceImage(const LocalLibrary& library, const QString& folder, const Request& request);
Response removeImage(const LocalLibrary& library, const QString& folder, const Request& request);

template <auto handler>
Response inBackgrounds(Context& context, const Request& request)
{
    return handler(context.library, context.library.backgrounds(), request);
}

template <auto handler>
Response inOverlays(Context& context, const Request& request)
{
    return handler(context.library, context.library.overlays(), request);
}
