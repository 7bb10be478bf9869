#pragma once

#include "Local/Routes/RouteTable.h"

// A set's list of pages.

Response listPages(Context& context, const Request& request);
/// Replaces the whole list, or refuses it at its first bad entry.
Response savePages(Context& context, const Request& request);
