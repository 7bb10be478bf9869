#include "Views/Canvas/Typing/InlineTextStyler.h"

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

namespace {

/// Room that the first line keeps beyond its letters, in em: less than any letter, more than a measuring error.
constexpr double breakSlack = 0.25;

bool isBreakable(const QTextDocument& document)
{
    return document.blockCount() == 1 && !document.firstBlock().text().contains(QChar::LineSeparator);
}

} // namespace

void InlineTextStyler::restyle(const InlineTextLook& look, const TextFonts& fonts, int breakAfter)
{
    m_look = look;
    m_breakAfter = breakAfter;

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
    format.setTextIndent(firstLineIndent());

    // Qt finds other places to break Thai than the web engine does, or none: let the widths alone decide.
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(wrapsAnywhere() ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (option.wrapMode() != document()->defaultTextOption().wrapMode())
        document()->setDefaultTextOption(option);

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
    const QTextBlock block = currentBlock();
    for (auto part = block.begin(); !part.atEnd(); ++part) {
        const QTextFragment run = part.fragment();
        if (inlineMarkup::isHighlighted(run.charFormat()))
            setFormat(run.position() - block.position(), run.length(), m_look.accent);
    }
    if (isBreakable(*document()))
        breakLine(text);
}

qsizetype InlineTextStyler::breakIndex(const QString& text) const
{
    if (m_breakAfter <= 0)
        return -1;
    int counted = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (!text[index].isSpace() && ++counted == m_breakAfter)
            return index + 1 < text.size() ? index + 1 : -1;
    }
    return -1;
}

double InlineTextStyler::firstLineRoom() const
{
    const QString text = document()->firstBlock().text();
    const qsizetype at = isBreakable(*document()) ? breakIndex(text) : -1;
    if (at < 0 || text[at].isSpace())
        return 0;
    // Laid out as the document lays out its lines, with the same shaping and letter spacing.
    QTextLayout layout(text.left(at), document()->defaultFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const double letters = layout.lineAt(0).naturalTextWidth();
    return std::max(0.0, m_look.columnWidth / m_look.size * em - letters - breakSlack * em);
}

double InlineTextStyler::firstLineIndent() const
{
    if (m_look.align & Qt::AlignHCenter)
        return firstLineRoom() / 2;
    return m_look.align & Qt::AlignRight ? firstLineRoom() : 0;
}

void InlineTextStyler::breakLine(const QString& text)
{
    const qsizetype at = breakIndex(text);
    if (at < 0)
        return;
    const bool isBlank = text[at].isSpace();
    const qsizetype last = !isBlank && at >= 2 && text[at - 1].isLowSurrogate() ? at - 2 : at - 1;
    qsizetype first = isBlank ? at : last;
    // Of several blanks, the last, so that the next line begins with its word.
    while (isBlank && first + 1 < text.size() && text[first + 1].isSpace())
        ++first;
    const double room = firstLineRoom();
    if (!isBlank && room <= 0)
        return;

    QTextCharFormat wide = format(static_cast<int>(first));
    wide.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    // A space as wide as the column sends the next word to the next line, and stays the space that was typed.
    // Without a blank, the indent and the space after the first line's last letter fill all the column but less
    // than a letter.
    wide.setFontLetterSpacing(isBlank ? m_look.columnWidth / m_look.size * em
                                      : document()->defaultFont().letterSpacing() + room - firstLineIndent());
    setFormat(static_cast<int>(first), static_cast<int>(isBlank ? 1 : at - last), wide);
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
