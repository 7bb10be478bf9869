#pragma once

#include "Local/Routes/RouteTable.h"

// The pictures of one page, from the render cache or rendered into it.

/// The picture that fills the page's phone.
QCoro::Task<Response> kesmo(Context& context, Request request);

/// The finished page: its PNG, its thumbnail, or the PNG as a download.
QCoro::Task<Response> compositeRoute(Context& context, Request request);
