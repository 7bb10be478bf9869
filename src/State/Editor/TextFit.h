#pragma once

#include "Net/TextFitReport.h"
#include "State/Editor/PageTarget.h"

#include <QCoro/QCoroTask>

class APIClient;
class EditorModel;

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

/// Repairs the page, storing each repair through the editor, which orders it with the edits. Measures what is stored,
/// so callers let the editor save first. Never fails.
QCoro::Task<Result> autoFit(APIClient& client, EditorModel& documents, PageTarget target);

} // namespace TextFit
