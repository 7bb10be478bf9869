#pragma once

#include "Views/Canvas/Typing/InlineTextLook.h"

#include <QSyntaxHighlighter>

class TextFonts;

/// Gives a text document its look, without changing its text or adding a step to its undo history.
class InlineTextStyler : public QSyntaxHighlighter {
public:
    /// Qt's font sizes are whole pixels, so the text is laid out at this size and scaled to the real one.
    static constexpr int em = 200;

    explicit InlineTextStyler(QTextDocument* document);

    /// A text without line breaks of its own is broken after `breakAfter` characters, blanks not counted, as the
    /// preview balances a title.
    void restyle(const InlineTextLook& look, const TextFonts& fonts, int breakAfter);

    /// Whether the document wraps anywhere, as a `TextEdit` that shows it must be told: it keeps a mode of its own.
    bool wrapsAnywhere() const { return firstLineRoom() > 0; }

    /// How far the document must be moved down for its lines to lie where a web page has them.
    double baselineShift() const;

private:
    void highlightBlock(const QString& text) override;
    void restyleParagraphs();
    /// Where the balanced break falls in a single line of text, or -1: the index of the first character after it.
    qsizetype breakIndex(const QString& text) const;
    void breakLine(const QString& text);
    /// Between two letters of a script without blanks only the width of the first line can place a break: what the
    /// column has left beside its letters, split by the alignment between the indent and the end of the line.
    double firstLineRoom() const;
    double firstLineIndent() const;

    InlineTextLook m_look;
    /// The font by whose measures the preview places its lines.
    QFont m_previewFont;
    int m_breakAfter = 0;
};
