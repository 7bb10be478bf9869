/*
 * Keeps undo and redo as two stacks of whole documents, with the current one held by the caller. A
 * step moves the current document onto one stack and takes its replacement from the other.
 */
#include "State/Editor/StyleHistory.h"

namespace {

constexpr qsizetype mostUndoSteps = 60;

bool step(QList<StylesDocument>& from, QList<StylesDocument>& to, StylesDocument& styles)
{
    if (from.isEmpty())
        return false;
    to.append(std::exchange(styles, from.takeLast()));
    return true;
}

} // namespace

void StyleHistory::checkpoint(const StylesDocument& styles)
{
    m_undoStack.append(styles);
    // The 61st checkpoint pushes out the oldest.
    if (m_undoStack.size() > mostUndoSteps)
        m_undoStack.removeFirst();
    m_redoStack.clear();
}

bool StyleHistory::undo(StylesDocument& styles)
{
    return step(m_undoStack, m_redoStack, styles);
}

bool StyleHistory::redo(StylesDocument& styles)
{
    return step(m_redoStack, m_undoStack, styles);
}
