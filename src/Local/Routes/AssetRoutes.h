#pragma once

#include "Local/Routes/RouteTable.h"

// The core script's fonts and pattern tiles. Only the files that its catalog lists are served.

Response getFont(Context& context, const Request& request);
Response getPattern(Context& context, const Request& request);
