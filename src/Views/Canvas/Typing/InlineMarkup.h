#pragma once

#include <QTextCursor>

/// Between a text document and the stored mark-up, in which a highlighted run stands between asterisks.
namespace inlineMarkup {

/// Replaces the document's text, read as the page reads it.
void read(QTextDocument& document, const QString& text);
/// Each line of a highlighted run gets a pair of asterisks of its own. Typed asterisks are written as they will be
/// read, so that what is stored reads back alike here and on the page.
QString serialize(const QTextDocument& document);

bool isHighlighted(const QTextCharFormat& format);
/// Highlights the selection, or takes the highlight off when all of it has one.
void toggleHighlight(QTextCursor selection);

} // namespace inlineMarkup
