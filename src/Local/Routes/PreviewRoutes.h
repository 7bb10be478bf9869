#pragma once

#include "Local/Routes/RouteTable.h"

// What the editor's live preview loads. Nothing is rendered or cached here.

/// The document that shows a page's screen inside the phone.
Response preview(Context& context, const Request& request);

/// The decoration for the posted style, which the editor may not have saved yet.
Response decor(Context& context, const Request& request);

/// The hero that composing the page has captured.
Response hero(Context& context, const Request& request);
