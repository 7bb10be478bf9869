#pragma once

#include "Net/Style/KesmoStyle.h"

/// The undo and redo stacks of one set: whole copies of its styles, oldest first.
class StyleHistory {
public:
    const QList<StylesDocument>& undoStack() const { return m_undoStack; }
    const QList<StylesDocument>& redoStack() const { return m_redoStack; }

    /// Remembers the styles before a change. Whatever could be redone is lost.
    void checkpoint(const StylesDocument& styles);

    // Each exchanges `styles` for the neighbouring copy; false when there is none.
    bool undo(StylesDocument& styles);
    bool redo(StylesDocument& styles);

    bool operator==(const StyleHistory&) const = default;

private:
    QList<StylesDocument> m_undoStack;
    QList<StylesDocument> m_redoStack;
};
