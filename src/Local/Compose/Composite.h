#pragma once

#include "Local/Compose/PageVariant.h"
#include "Local/RenderStages.h"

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
    /// Other pages render beside it, as in an export, and keep the other web views busy: it takes but one.
    bool amongMany = false;
};

/// The names of a page's finished pictures in the render cache.
struct CompositeResult {
    QString filename;
    QString thumbName;
    /// How long the render took, stage by stage; nothing when the cache held all that was asked for.
    std::optional<RenderStages> stages;
    /// What this call rendered, which the cache may already have lost again.
    std::optional<QByteArray> png;
    std::optional<QByteArray> thumbnail;
};

/// A page's picture as a reply gives it.
struct CompositeFile {
    CompositeResult result;
    bool isThumbnail = false;
    QByteArray content;
};

/// Renders whichever of the page's PNG and thumbnail the cache lacks.
QCoro::Task<CompositeResult> composite(Context& context, PageVariant variant, CompositeFlags flags = {});

/// The page's PNG or, with `thumbOnly`, its thumbnail when there is one. The cache may lose a file between the moment
/// that `composite` finds it and its reading (the user may empty the cache), and the page is then drawn again. Throws
/// the 500 reply "Render failed" when there is still none.
QCoro::Task<CompositeFile> compositeFile(Context& context, PageVariant variant, CompositeFlags flags = {});

/// Whether the cache holds the thumbnail of the page as it is now. Captures and renders nothing.
bool isCompositeReady(Context& context, const PageVariant& variant, const PageRow& row, const SetDocuments& documents);
