#pragma once

#include "Local/Routes/RouteTable.h"

// The stored screens of pages that are not built in.

Response screens(Context& context, const Request& request);
Response serveScreen(Context& context, const Request& request);
Response hasScreen(Context& context, const Request& request);
Response uploadScreen(Context& context, const Request& request);
Response deleteScreen(Context& context, const Request& request);

/// Draws the posted HTML at the device's size, and stores that as an upload would be.
QCoro::Task<Response> screenHTML(Context& context, Request request);
