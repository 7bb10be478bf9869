/*
 * Splits a title into tokens that must stay whole, then fills the lines greedily, breaking where a
 * line is closer to the average length without the next token than with it.
 */
#include "State/Editor/BalancedLines.h"

#include "Support/Markup.h"
#include "Support/Text.h"

namespace TextFit {

namespace {

/// The title's words, a highlighted run counting as one.
QStringList tokensOf(QString title)
{
    QStringList tokens;
    bool isInHighlight = false;
    for (const QString& word : title.replace('\n', ' ').split(' ', Qt::SkipEmptyParts)) {
        if (isInHighlight)
            tokens.last() += ' ' + word;
        else
            tokens.append(word);
        // An odd number of markers opens or closes a run: "Get *two for* one" gives "Get", "*two
        // for*" and "one". A run that is never closed takes in all the words that follow.
        if (markup::markerCount(word) % 2 == 1)
            isInHighlight = !isInHighlight;
    }
    return tokens;
}

} // namespace

QString balancedLines(const QString& title, int count)
{
    QStringList tokens = tokensOf(title);
    if (tokens.size() < 2)
        return title;

    const double target = static_cast<double>(text::length(tokens.join(' '))) / count;
    const auto miss = [&](const QString& line) { return std::abs(static_cast<double>(text::length(line)) - target); };

    QStringList lines{tokens.takeFirst()};
    for (const QString& token : tokens) {
        const QString longer = lines.last() + ' ' + token;
        // For "aa bb cc dd" in two lines the target is 11 / 2 = 5.5. "aa bb" misses it by 0.5 and
        // "aa bb cc" by 2.5, so "cc" starts a new line. The last line allowed takes all the
        // remaining tokens.
        if (lines.size() < count && miss(lines.last()) < miss(longer))
            lines.append(token);
        else
            lines.last() = longer;
    }
    return lines.join('\n');
}

} // namespace TextFit
