#pragma once

#include "Local/Routes/RouteTable.h"

// The pictures of a set's layers.

Response serveLayerAsset(Context& context, const Request& request);
Response uploadLayerAsset(Context& context, const Request& request);

/// Draws the posted HTML over transparency, and stores that as a layer's picture.
QCoro::Task<Response> layerHTML(Context& context, Request request);
