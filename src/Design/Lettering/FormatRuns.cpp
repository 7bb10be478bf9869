/*
 * Walks a document block by block and merges the formats that a callback finds in each block's
 * text.
 */
#include "Design/Lettering/FormatRuns.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace formatRuns {

void merge(QTextDocument& document, const std::function<QList<QTextLayout::FormatRange>(const QString&)>& runsOf)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& run : runsOf(block.text())) {
            QTextCursor cursor(&document);
            // Runs count from their block, cursors from the document: a run of 2 at 3, in a block
            // at 10, selects 13 to 15.
            cursor.setPosition(block.position() + run.start);
            cursor.setPosition(block.position() + run.start + run.length, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(run.format);
        }
    }
}

} // namespace formatRuns
