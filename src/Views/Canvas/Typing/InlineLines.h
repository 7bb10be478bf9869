#pragma once

#include "State/Editor/CanvasRects.h"

#include <QTextDocument>

struct InlineTextLook;
class QPainter;

/// The text being typed as it is shown: a copy of the typed document, broken where the page breaks it, with what the
/// page hides past its last line faded. The `TextEdit` that takes the keys lays the text out by Qt's own rules,
/// which break scripts without blanks, long words and highlighted ones elsewhere, so only its positions are used.
class InlineLines {
public:
    /// Where the page's lines begin in a typed text: the position of the first character of every line after the
    /// first, and that of the first hidden one, if any.
    struct Breaks {
        QList<int> starts;
        std::optional<int> hiddenFrom;

        bool operator==(const Breaks&) const = default;
    };
    /// The page's lines are matched to the text by their characters, blanks and asterisks left out, so that marks
    /// typed as text and a report a keystroke behind still find their places.
    static Breaks breaksOf(const QString& typed, const QList<CanvasRects::TitleLine>& lines);

    /// Copies `typed`, which its styler has given its look, and lays it out in `lines`.
    void rebuild(const QTextDocument& typed, const InlineTextLook& look, const QList<CanvasRects::TitleLine>& lines);

    /// In units of the typed document, with the text's own colours, over a selection between typed positions.
    void draw(QPainter& painter, const QColor& color, const QColor& selectionColor, int selectionStart,
              int selectionEnd) const;
    int lineCount() const;
    /// The lines before the hidden ones.
    int shownLineCount() const;

    int shownPosition(int typedPosition) const;
    int typedPosition(int shownPosition) const;
    /// In units of the typed document, the offset included.
    QRectF cursorRect(int typedPosition) const;
    int positionAt(QPointF point) const;
    /// The position as many lines up (negative) or down, as near across as the lines allow.
    int positionByLines(int typedPosition, int lines) const;
    /// Where the shown line that holds the position begins, or ends before its blank.
    int lineEdge(int typedPosition, bool isEnd) const;

private:
    void addComposition(const QTextDocument& typed);

    /// Mutable because a selection is drawn with a cursor.
    mutable QTextDocument m_document;
    /// The shown position where the hidden part begins.
    std::optional<int> m_hiddenFrom;
    /// Shown positions of the breaks that were added, in order.
    QList<int> m_added;
    /// What an input method is composing, which the typed document holds apart from its text.
    struct Composition {
        int at = 0;
        int length = 0;
    } m_composition;
    /// How far the lines are moved across, in units of the typed document.
    double m_offset = 0;
};
