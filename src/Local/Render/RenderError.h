#pragma once

#include "Support/Error.h"

/// Why a page could not be turned into a picture.
class RenderError : public Error {
public:
    static RenderError load(const QString& message) { return RenderError("The page failed to load: " + message); }
    static RenderError missing(const QString& selector)
    {
        return RenderError(selector + " was not found in the rendered page.");
    }
    static RenderError snapshot() { return RenderError("WebKit returned no image."); }

    using Error::Error;
};
