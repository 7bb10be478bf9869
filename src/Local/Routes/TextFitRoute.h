#pragma once

#include "Local/Routes/RouteTable.h"

// Whether a page's texts fit and can be read.

/// Measures the page as it will be composed, and adds the advice on contrast and wording. Writes nothing.
QCoro::Task<Response> textFit(Context& context, Request request);
