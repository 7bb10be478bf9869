/*
 * Declares the handlers for sets, none of which is a coroutine: each has its whole answer when it
 * returns.
 */
#pragma once

#include "Local/Routes/RouteTable.h"

// Listing, creating, changing, deleting and duplicating sets.

Response listSets(Context& context, const Request& request);
Response createSet(Context& context, const Request& request);
Response patchSet(Context& context, const Request& request);
Response deleteSet(Context& context, const Request& request);
Response duplicateSet(Context& context, const Request& request);
