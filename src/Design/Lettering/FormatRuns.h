#pragma once

#include <QTextLayout>

#include <functional>

class QTextDocument;

/// Runs of a text that are lettered otherwise than the rest, given to a whole document.
namespace formatRuns {

/// Merges into each paragraph of `document` the formats that `runsOf` gives for its text.
void merge(QTextDocument& document, const std::function<QList<QTextLayout::FormatRange>(const QString&)>& runsOf);

} // namespace formatRuns
