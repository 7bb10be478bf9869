#pragma once

#include "Local/Routes/RouteTable.h"

// A set's finished pages as one file.

/// A zip of one language's pages or, with a folder for each, of every language's. Any failure fails the whole export.
QCoro::Task<Response> downloadAll(Context& context, Request request);
