/*
 * Converts between CSS hex texts and hue, saturation and brightness, and mixes two colours channel
 * by channel in RGB.
 */
#include "Views/Inspector/Fill/HSBColor.h"

#include "Design/Tokens/CssHex.h"

#include <algorithm>
#include <cmath>

namespace {

QColor colorOrBlack(const QString& cssHex)
{
    return colorFromCssHex(cssHex).value_or(Qt::black);
}

QString hexOf(int red, int green, int blue)
{
    return QColor(red, green, blue).name().toUpper();
}

} // namespace

HSBColor HSBColor::from(const QColor& color)
{
    // Qt gives a colour without a hue the value -1, which becomes 0 here.
    return {std::max(color.hsvHueF(), 0.0F), color.hsvSaturationF(), color.valueF()};
}

HSBColor HSBColor::fromHex(const QString& cssHex)
{
    return from(colorOrBlack(cssHex));
}

QString HSBColor::hex() const
{
    // `QColor` would round to 16 bits first, and so be one step off where a channel lies halfway.
    const auto channel = [this](int offset) {
        // Pure red has the sectors 5, 3 and 1: the first clamps to 0 and leaves 255, the others
        // clamp to 1 and leave 0.
        const double sector = std::fmod(offset + h * 6, 6);
        return int(std::lround(255 * b * (1 - s * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0))));
    };
    return hexOf(channel(5), channel(3), channel(1));
}

QString HSBColor::mix(const QString& first, const QString& second)
{
    const QColor one = colorOrBlack(first);
    const QColor other = colorOrBlack(second);
    // The added 1 rounds halves up, so 0 and 255 give 128.
    const auto middle = [](int low, int high) { return (low + high + 1) / 2; };
    return hexOf(middle(one.red(), other.red()), middle(one.green(), other.green()), middle(one.blue(), other.blue()));
}
