/*
 * Counts, cuts, converts and fills in text. Qt's boundary finder splits it into graphemes, ICU
 * into words; both count in UTF-16 units as `QString` does, so their positions slice the text
 * directly. `length` builds on `graphemes`, `initial` on `prefix` and `isBlank` on `trimSpaces`.
 */
#include "Support/Text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <unicode/brkiter.h>

#include <cmath>
#include <memory>

namespace text {

QString trimSpaces(const QString& text)
{
    // The category also covers the no-break and the ideographic space, but not line breaks.
    const auto isSpace = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    QStringView rest(text);
    while (!rest.isEmpty() && isSpace(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isSpace(rest.back()))
        rest.chop(1);
    return rest.toString();
}

bool isBlank(const QString& text)
{
    return trimSpaces(text).isEmpty();
}

QStringList graphemes(const QString& text)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 after the last boundary, which ends the loop.
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary())
        pieces.append(text.sliced(start, end - start));
    return pieces;
}

qsizetype length(const QString& text)
{
    return graphemes(text).size();
}

QString prefix(const QString& text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    // Stopping at the end of the text means that a larger `count` gives the whole text, and a
    // count of zero or less gives none.
    for (; count > 0 && end < text.size(); --count)
        end = finder.toNextBoundary();
    return text.left(end);
}

QString initial(const QString& text)
{
    return prefix(text, 1).toUpper();
}

std::optional<double> toNumber(const QString& text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value) || text != text.trimmed())
        return std::nullopt;
    return value;
}

QString fromNumber(double value)
{
    // Negative zero equals 0 and is replaced, or it would print as "-0". The 'f' format keeps
    // exponents out: 1e6 becomes "1000000".
    return QString::number(value == 0 ? 0 : value, 'f', QLocale::FloatingPointShortest);
}

QString counted(qsizetype count, const QString& noun)
{
    return QString::number(count) + ' ' + noun + (count == 1 ? "" : "s");
}

QString quoted(const QString& text)
{
    // First strong isolate and pop directional isolate.
    return QStringLiteral("“\u2068") + text + QStringLiteral("\u2069”");
}

QString fill(const QString& pattern, const QMap<QString, QString>& values)
{
    static const QRegularExpression placeholder(R"(\{\{(\w+)\}\})");
    QString result;
    qsizetype copied = 0;
    // Matches are sought in the pattern alone, never in the result: "Hi {{a}}!" with `a` as
    // "{{b}}" gives "Hi {{b}}!".
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        result += pattern.sliced(copied, match.capturedStart() - copied);
        // The fallback is the whole match with its braces, which leaves an unknown name as it was.
        result += values.value(match.captured(1), match.captured());
        copied = match.capturedEnd();
    }
    return result + pattern.sliced(copied);
}

QList<WordSegment> wordSegments(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    // The web engine's segmenter is made for "en", whose word rules are the root's.
    const std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createWordInstance(icu::Locale("en"), status));
    // Without a break iterator the whole text counts as one word.
    if (U_FAILURE(status))
        return {{text, true}};
    const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    breaks->setText(unicode);

    QList<WordSegment> segments;
    for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        // As the engine tells a word: a number, a letter, kana or an ideograph.
        const int32_t rule = breaks->getRuleStatus();
        // The status belongs to the segment that ends at the current boundary. "Hi, you" gives
        // "Hi", ",", " " and "you", of which the first and last are words.
        segments.append({text.sliced(start, end - start), rule >= UBRK_WORD_NUMBER && rule < UBRK_WORD_IDEO_LIMIT});
    }
    return segments;
}

} // namespace text
