#pragma once

#include "Local/Context.h"
#include "Local/Routes/RouteTable.h"

// A set's texts, styles and page order, which are stored and served byte for byte.

template <LocalDatabase::Document kind>
Response getDocument(Context& context, const Request& request)
{
    return {.mime = "application/json", .body = context.database.document(kind, request.query.value("set", "default"))};
}

template <LocalDatabase::Document kind>
Response saveDocument(Context& context, const Request& request)
{
    jsonBody(request.body); // Only to refuse what is not JSON.
    context.database.saveDocument(kind, request.query.value("set", "default"),
                                  request.body.isEmpty() ? "{}" : request.body);
    return Response::ok();
}

/// The texts inside a built-in page's screen, and what the set has put in their place.
Response screenTexts(Context& context, const Request& request);
