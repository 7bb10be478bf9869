#pragma once

#include "Local/Routes/RouteTable.h"

/// Everything that is needed to show the library: built-in pages, languages, sets and apps.
Response getConfig(Context& context, const Request& request);
