#pragma once

#include "Local/Routes/RouteTable.h"

// The apps of the library: those with a store listing, and unlisted ones that the user added by name.

/// Gives the listing behind a store link; nothing is stored.
QCoro::Task<Response> lookupApp(Context& context, Request request);
Response saveApp(Context& context, const Request& request);
Response addUnlisted(Context& context, const Request& request);
Response updateApp(Context& context, const Request& request);
/// Turns an unlisted app into its store listing, which takes over its profile and its sets.
QCoro::Task<Response> linkApp(Context& context, Request request);
Response deleteApp(Context& context, const Request& request);
