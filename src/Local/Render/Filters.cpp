/*
 * Reads a computed CSS filter into blur and shadow steps, kept in the order of the text, and adds
 * up how far they paint. `parse` cuts one function at a time off the front and hands its name and
 * arguments to `parseFunction`. One that cannot be read there fails the whole list.
 */
#include "Local/Render/Filters.h"

#include "Local/Render/CssNumbers.h"
#include "Support/Text.h"

namespace Effects {
namespace {

/// The position of the parenthesis that closes the one at `open`, or -1.
qsizetype closing(const QString& text, qsizetype open)
{
    // In "drop-shadow(rgb(0, 0, 0) 4px 6px)" the depth reaches 2 within the colour, so its
    // parenthesis does not end the search.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')' && --depth == 0)
            return i;
    }
    return -1;
}

std::optional<Filter> parseBlur(QString arguments)
{
    const std::optional<double> amount = text::toNumber(text::trimSpaces(arguments.remove("px")));
    if (!amount)
        return std::nullopt;
    return Blur{*amount};
}

std::optional<Filter> parseDropShadow(const QString& arguments)
{
    // The colour comes first and ends at the first parenthesis that closes; without one the length
    // is 0, and the empty colour is refused.
    const qsizetype colorLength = arguments.indexOf(u')') + 1;
    const std::optional<QColor> color = cssColor(arguments.first(colorLength));
    const QList<double> lengths = cssNumbers(arguments.sliced(colorLength).remove("px"), u' ');
    if (!color || lengths.size() < 2)
        return std::nullopt;
    return DropShadow{*color, {lengths[0], lengths[1]}, lengths.value(2, 0)};
}

std::optional<Filter> parseFunction(const QString& name, const QString& arguments)
{
    if (name == u"blur")
        return parseBlur(arguments);
    if (name == u"drop-shadow")
        return parseDropShadow(arguments);
    return std::nullopt;
}

} // namespace

std::optional<QList<Filter>> parse(const QString& filter)
{
    QList<Filter> filters;
    // Blank text gives an empty list, whereas "none" has no parenthesis and gives nothing.
    for (QString rest = text::trimSpaces(filter); !rest.isEmpty();) {
        const qsizetype open = rest.indexOf(u'(');
        const qsizetype close = open < 0 ? -1 : closing(rest, open);
        if (close < 0)
            return std::nullopt;
        const auto next = parseFunction(text::trimSpaces(rest.first(open)), rest.sliced(open + 1, close - open - 1));
        if (!next)
            return std::nullopt;
        filters.append(*next);
        rest = text::trimSpaces(rest.sliced(close + 1));
    }
    return filters;
}

std::optional<QColor> cssColor(const QString& text)
{
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.lastIndexOf(u')');
    if (open < 0 || close < open)
        return std::nullopt;
    const QList<double> numbers = cssNumbers(text.sliced(open + 1, close - open - 1), u',');
    if (numbers.size() < 3)
        return std::nullopt;
    const auto unit = [](double value) { return float(std::clamp(value, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(numbers[0] / 255), unit(numbers[1] / 255), unit(numbers[2] / 255),
                            unit(numbers.value(3, 1)));
}

double bleed(const QList<Filter>& filters)
{
    // Each filter works on what the one before it painted, so the reaches add up: a blur of 2,
    // then a shadow moved by (4, 6) with radius 10, give 6 + 6 + 15 = 27. A shadow blurs with half
    // its radius as deviation, hence 1.5 where a blur has 3.
    double reach = 0;
    for (const Filter& filter : filters) {
        if (const auto* shadow = std::get_if<DropShadow>(&filter))
            reach += std::max(std::abs(shadow->offset.x()), std::abs(shadow->offset.y())) + 1.5 * shadow->radius;
        else
            reach += 3 * std::get<Blur>(filter).amount;
    }
    return reach;
}

} // namespace Effects
