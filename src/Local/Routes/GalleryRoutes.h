#pragma once

#include "Local/Routes/RouteTable.h"

// The render cache of a whole set, for one platform and appearance.

/// Which languages and pages have a current thumbnail. Renders nothing.
Response galleryStatus(Context& context, const Request& request);

/// Starts rendering every missing thumbnail, and answers without waiting for that.
QCoro::Task<Response> warm(Context& context, Request request);

/// Throws the cached renders away.
Response regenerate(Context& context, const Request& request);
