/*
 * Finds highlighted runs from left to right. `isMarker` decides which asterisks count, `pairs`
 * matches them two by two, `runs` cuts the text at those pairs, and `shown` and `hasHighlight`
 * read the runs. `withoutMarkers` and `markerCount` skip the pairing, so they also take in
 * asterisks without a partner.
 */
#include "Support/Markup.h"

namespace markup {

namespace {

/// What may follow a character and belong to it: combining marks, variation selectors and the keycap's frame.
bool belongsToThePrevious(QChar next)
{
    const char16_t unit = next.unicode();
    const auto within = [unit](char16_t first, char16_t last) { return unit >= first && unit <= last; };
    return within(0x0300, 0x036F) || within(0x1AB0, 0x1AFF) || within(0x1DC0, 0x1DFF) || within(0x20D0, 0x20FF)
        || within(0xFE00, 0xFE0F) || within(0xFE20, 0xFE2F);
}

qsizetype nextMarker(QStringView text, qsizetype from)
{
    for (qsizetype index = from; index < text.size(); ++index) {
        if (isMarker(text, index))
            return index;
    }
    return -1;
}

void append(QList<Run>& runs, QStringView text, bool isHighlighted)
{
    // Dropping empty pieces lets neighbours merge: `*a**b*` gives one highlighted run, "ab".
    if (text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.last().isHighlighted == isHighlighted)
        runs.last().text += text;
    else
        runs.append({text.toString(), isHighlighted});
}

} // namespace

bool isMarker(QStringView text, qsizetype index)
{
    // Needs an index inside the text. The size test comes first, so a final asterisk counts
    // without a read past the end.
    return text[index] == u'*' && (index + 1 == text.size() || !belongsToThePrevious(text[index + 1]));
}

qsizetype markerCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype index = 0; index < text.size(); ++index)
        count += isMarker(text, index) ? 1 : 0;
    return count;
}

QList<std::pair<qsizetype, qsizetype>> pairs(QStringView text)
{
    QList<std::pair<qsizetype, qsizetype>> result;
    for (qsizetype open = nextMarker(text, 0); open >= 0;) {
        const qsizetype close = nextMarker(text, open + 1);
        // A lone asterisk, as in `2*3`, gets no pair and stays plain text.
        if (close < 0)
            break;
        // An empty pair is passed over whole: in `a**b*c*` the asterisks at 1 and 2 are spent, and
        // the pair is 4 and 6.
        if (close > open + 1)
            result.append({open, close});
        open = nextMarker(text, close + 1);
    }
    return result;
}

QList<Run> runs(QStringView text)
{
    QList<Run> result;
    qsizetype plainFrom = 0;
    for (const auto& [open, close] : pairs(text)) {
        append(result, text.sliced(plainFrom, open - plainFrom), false);
        append(result, text.sliced(open + 1, close - open - 1), true);
        plainFrom = close + 1;
    }
    append(result, text.sliced(plainFrom), false);
    return result;
}

QString shown(QStringView text)
{
    QString result;
    for (const Run& run : runs(text))
        result += run.text;
    return result;
}

QString withoutMarkers(QStringView text)
{
    QString result;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // Unlike `shown`, this drops lone asterisks too: `2*3` becomes `23`.
        if (!isMarker(text, index))
            result += text[index];
    }
    return result;
}

bool hasHighlight(QStringView text)
{
    const QList<Run> all = runs(text);
    return std::any_of(all.begin(), all.end(), [](const Run& run) { return run.isHighlighted; });
}

} // namespace markup
