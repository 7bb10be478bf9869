#pragma once

#include "State/Editor/CanvasRects.h"

#include <QTextDocument>
#include <QTextLayout>

struct InlineTextLook;
class QPainter;

/// The text being typed as it is shown: a copy of the typed document, broken where the page breaks it, with what the
/// page hides past its last line faded on a plate. The `TextEdit` that takes the keys lays the text out by Qt's own
/// rules, which break scripts without blanks, long words and highlighted ones elsewhere: only its positions are used.
class InlineLines {
public:
    /// A place of the caret: a position of the typed text, and, where that is both the end of one line and the start
    /// of the next, the line that it is drawn on.
    struct Place {
        int position = 0;
        bool isAtLineEnd = false;

        bool operator==(const Place&) const = default;
    };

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

    int shownPosition(int typedPosition) const { return shownPosition(Place{typedPosition}); }
    int typedPosition(int shownPosition) const;
    /// In units of the typed document, the offset included.
    QRectF cursorRect(Place place) const;
    /// A point past the end of a line is the end of that line, before the blank where it breaks.
    Place placeAt(QPointF point) const;
    /// The place as many lines up (negative) or down, as near to `x` across as the lines allow.
    Place placeByLines(Place from, int lines, double x) const;
    /// Where the shown line of the place begins, or ends before its blank.
    Place lineEdge(Place place, bool isEnd) const;

private:
    void addComposition(const QTextDocument& typed);
    /// Behind the lines that the page hides, which lie over whatever it shows below the title.
    void drawPlate(QPainter& painter, const QColor& color) const;
    int shownPosition(Place place) const;
    /// The place of a shown position, drawn on the line that the position is on.
    Place placeOf(int shownPosition, const QTextLine& line, const QTextBlock& block) const;
    /// The place on a line nearest to `x`, which counts the offset.
    Place placeOn(const QTextLine& line, const QTextBlock& block, double x) const;
    /// Every line of the shown document, in order.
    QList<std::pair<QTextBlock, QTextLine>> allLines() const;
    /// The shown position where a line ends, before an added break and before the blank that the line breaks at.
    int lineEnd(const QTextLine& line, const QTextBlock& block) const;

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
