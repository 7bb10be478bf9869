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

    void restyle(const InlineTextLook& look, const TextFonts& fonts);

    /// How far the document must be moved down for its lines to lie where a web page has them.
    double baselineShift() const;

private:
    void highlightBlock(const QString&) override;
    void restyleParagraphs();

    InlineTextLook m_look;
    /// The font by whose measures the preview places its lines.
    QFont m_previewFont;
};
