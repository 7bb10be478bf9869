#include "Views/Canvas/Typing/InlineTextStyler.h"

#include "Design/Lettering/EmojiRuns.h"
#include "Views/Canvas/Typing/InlineMarkup.h"
#include "Views/Canvas/Typing/TextFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextLayout>

InlineTextStyler::InlineTextStyler(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
}

void InlineTextStyler::restyle(const InlineTextLook& look, const TextFonts& fonts)
{
    m_look = look;

    QFont font = fonts.font(look.font, look.weight, em);
    m_previewFont = font;
    if (const QString arabic = fonts.arabicFamily(); look.rtl && !arabic.isEmpty()) {
        m_previewFont.setFamilies({arabic});
        font.setFamilies(font.families() << arabic);
        // The spaces between Arabic words still come from the first family.
        const auto space = [](const QFont& of) { return QFontMetricsF(of).horizontalAdvance(u' '); };
        font.setWordSpacing(space(m_previewFont) - space(font));
    }
    font.setHintingPreference(QFont::PreferNoHinting);
    // Coloured edges would show on the transparent ground.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setLetterSpacing(QFont::AbsoluteSpacing, look.rtl ? 0 : look.letterSpacing * em);
    document()->setDefaultFont(font);
    restyleParagraphs();
    rehighlight();
}

void InlineTextStyler::restyleParagraphs()
{
    QTextBlockFormat format;
    format.setAlignment(m_look.align);
    format.setLayoutDirection(m_look.direction);
    format.setLineHeight(m_look.lineHeight * em, QTextBlockFormat::FixedHeight);

    if (document()->firstBlock().blockFormat() == format)
        return;

    // The document records every change of a paragraph's format, so this one is folded into the last edit.
    const bool hadEdits = document()->isUndoAvailable();
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.joinPreviousEditBlock();
    all.setBlockFormat(format);
    all.endEditBlock();
    if (!hadEdits)
        document()->clearUndoRedoStacks();
}

void InlineTextStyler::highlightBlock(const QString& text)
{
    // Lettered as the shown copy is, whose lines take their heights from the same faces.
    for (const QTextLayout::FormatRange& run : emojiRuns::of(text, document()->defaultFont()))
        setFormat(run.start, run.length, run.format);
    for (const QTextLayout::FormatRange& run : m_look.hanRuns(text))
        setFormat(run.start, run.length, run.format);
    const QTextBlock block = currentBlock();
    for (auto part = block.begin(); !part.atEnd(); ++part) {
        const QTextFragment run = part.fragment();
        if (!inlineMarkup::isHighlighted(run.charFormat()))
            continue;
        for (int at = run.position() - block.position(); at < run.position() - block.position() + run.length(); ++at) {
            QTextCharFormat accented = format(at);
            accented.setForeground(m_look.accent);
            setFormat(at, 1, accented);
        }
    }
}

double InlineTextStyler::baselineShift() const
{
    const QTextBlock block = document()->firstBlock();
    const double top = document()->documentLayout()->blockBoundingRect(block).top();
    if (block.layout()->lineCount() == 0)
        return 0;
    const QTextLine line = block.layout()->lineAt(0);
    // A web page centres the font's ascent and descent in the line.
    const QFontMetricsF metrics(m_previewFont);
    const double wanted = (m_look.lineHeight * em + metrics.ascent() - metrics.descent()) / 2;
    return wanted - (top + line.y() + line.ascent());
}
