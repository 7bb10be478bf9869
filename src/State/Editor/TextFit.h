#pragma once

#include "Net/Style/KesmoStyle.h"
#include "Net/TextFitReport.h"
#include "State/Editor/PageTarget.h"

#include <QCoro/QCoroTask>

class APIClient;
class EditorModel;

/// The automatic repair of a page's title and text layers.
namespace TextFit {

/// The title's size in the page's entry and in the language's.
struct TitleSizes {
    std::optional<double> page;
    std::optional<double> language;

    bool operator==(const TitleSizes&) const = default;
};

/// What passes over one page and language have done to the title's size, so that the next one goes on as if they
/// were one pass: a size that someone else set since stands.
struct TitleClaim {
    /// Before the first pass.
    TitleSizes before;
    /// As the passes left them.
    TitleSizes written;
    /// Someone else set a size, and the passes leave it alone.
    bool yielded = false;
};

struct Result {
    /// One sentence for each repair that was stored, in order.
    QStringList changes;
    /// The last measurement; nothing when it failed.
    std::optional<Report> remaining;
    /// For the next pass over the page and language.
    TitleClaim claim;
};

/// A claim from the moment that the title's sizes were as `styles` has them.
TitleClaim claimTitleSizes(const StylesDocument& styles, const QString& page, const QString& locale);

/// Nothing when the page could not be measured.
QCoro::Task<std::optional<Report>> measure(APIClient& client, PageTarget target);

/// Repairs the page, storing each repair through the editor, which orders it with the edits. Measures what is stored,
/// so callers let the editor save first. Never fails. Without a claim, the title's size as measured is the pass's own.
QCoro::Task<Result> autoFit(APIClient& client, EditorModel& documents, PageTarget target,
                            std::optional<TitleClaim> claim = {});

} // namespace TextFit
