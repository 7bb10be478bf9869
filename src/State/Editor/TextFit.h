#pragma once

#include "Net/TextFitReport.h"
#include "State/Editor/PageTarget.h"

#include <QCoro/QCoroTask>

class APIClient;

/// The automatic repair of a page's title and text layers.
namespace TextFit {

struct Result {
    /// One sentence for each repair that was stored, in order.
    QStringList changes;
    /// The last measurement; nothing when it failed.
    std::optional<Report> remaining;
};

/// Nothing when the page could not be measured.
QCoro::Task<std::optional<Report>> measure(APIClient& client, PageTarget target);

/// Repairs the page in the stored documents, so callers flush the editor before and load it again after. Never fails.
QCoro::Task<Result> autoFit(APIClient& client, PageTarget target);

} // namespace TextFit
