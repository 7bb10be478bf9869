#include "Design/Lettering/EmojiRuns.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

namespace emojiRuns {

namespace {

constexpr char16_t keycap = u'\u20E3';
constexpr char16_t emojiSelector = u'\uFE0F';

bool isPlainAtFirst(QStringView grapheme)
{
    if (!grapheme.contains(keycap) && !grapheme.contains(emojiSelector))
        return false;
    static const QFontMetricsF emoji{QFont(family)};
    return emoji.inFontUcs4(grapheme.toUcs4().constFirst());
}

QTextCharFormat emojiFormat()
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    // Else Qt hands the selector to another face, and the emoji face never sees the sequence whole.
    format.setFontStyleStrategy(QFont::NoFontMerging);
    return format;
}

} // namespace

QList<QTextLayout::FormatRange> of(const QString& text)
{
    QList<QTextLayout::FormatRange> runs;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > start;
         start = end, end = graphemes.toNextBoundary()) {
        const auto length = static_cast<int>(end - start);
        if (isPlainAtFirst(QStringView(text).sliced(start, length)))
            runs.append({static_cast<int>(start), length, emojiFormat()});
    }
    return runs;
}

void apply(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& run : of(block.text())) {
            QTextCursor emoji(&document);
            emoji.setPosition(block.position() + run.start);
            emoji.setPosition(block.position() + run.start + run.length, QTextCursor::KeepAnchor);
            emoji.mergeCharFormat(run.format);
        }
    }
}

} // namespace emojiRuns
