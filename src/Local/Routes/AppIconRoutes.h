#pragma once

#include "Local/Routes/RouteTable.h"

// The icons that the user uploads for apps, which are named after their content.

/// How the address of every uploaded icon begins.
inline constexpr QStringView appIconPrefix = u"/api/tarnel/app-icon/";

Response uploadAppIcon(Context& context, const Request& request);
Response appIcon(Context& context, const Request& request);
