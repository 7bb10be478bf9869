#include "Design/Lettering/EmojiRuns.h"

#include "Design/Lettering/FormatRuns.h"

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

/// A face that merges with no other is used for every script, as found for the first script that Qt asks it for.
/// The emoji face has no tables for Devanagari, so when that comes first Qt takes a Devanagari face instead, keycaps
/// and all: asked first for the characters that all scripts share, it keeps the emoji face for every script.
void ready(const QFont& font)
{
    QFontMetricsF(font).inFontUcs4(keycap);
}

} // namespace

bool parts(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && (text[at] == emojiSelector || text[at] == keycap);
}

QList<QTextLayout::FormatRange> of(const QString& text, const QFont& font)
{
    QList<QTextLayout::FormatRange> runs;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = graphemes.toNextBoundary();
        while (parts(text, end))
            end = graphemes.toNextBoundary();
        if (end <= start)
            end = text.size();
        const auto length = static_cast<int>(end - start);
        if (isPlainAtFirst(QStringView(text).sliced(start, length)))
            runs.append({static_cast<int>(start), length, emojiFormat()});
        start = end;
    }
    if (!runs.isEmpty())
        ready(emojiFormat().font().resolve(font));
    return runs;
}

void apply(QTextDocument& document)
{
    formatRuns::merge(document, [&](const QString& text) { return of(text, document.defaultFont()); });
    // A format kept from before a change of the font database still holds the faces that it found then.
    document.setDefaultFont(document.defaultFont());
}

void renew(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        of(block.text(), document.defaultFont());
    document.setDefaultFont(document.defaultFont());
}

} // namespace emojiRuns
