#pragma once

#include "Local/Compose/PageVariant.h"

#include <QCoro/QCoroTask>

class SetDocuments;
struct Context;
struct PageRow;

// The one place where a page becomes a picture. The render cache is its only memory.

/// How much work `composite` may do, and how urgently.
struct CompositeFlags {
    /// Captures and renders again, whatever the cache holds.
    bool fresh = false;
    /// Nobody waits for the result, so other renders go first.
    bool background = false;
    /// The full-size PNG is neither looked for nor rendered.
    bool thumbOnly = false;
};

/// The names of a page's finished pictures in the render cache.
struct CompositeResult {
    QString filename;
    QString thumbName;
};

/// Renders whichever of the page's PNG and thumbnail the cache lacks.
QCoro::Task<CompositeResult> composite(Context& context, PageVariant variant, CompositeFlags flags = {});

/// Whether the cache holds the thumbnail of the page as it is now. Captures and renders nothing.
bool isCompositeReady(Context& context, const PageVariant& variant, const PageRow& row, const SetDocuments& documents);
