/*
 * Holds a picker's colour as hue, saturation and brightness, beside the text of the hex field and
 * the host's last value. Drags and screen samples go through `pick`, which shows and reports them;
 * the host's colour goes only through `show`, so it is not reported back.
 */
#include "Views/Inspector/Fill/ColorPickerState.h"

#include "Design/Tokens/CssHex.h"
#include "Support/Async.h"
#include "Support/Text.h"
#include "Views/Inspector/Fill/ScreenSampler.h"

#include <cmath>

namespace {

constexpr int digitCount = 6;

double withinUnit(double share)
{
    // `clamp` would let a NaN through, such as 0/0 from an area without width.
    return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
}

} // namespace

void ColorPickerState::setHex(const QString& hex)
{
    if (std::exchange(m_hostHex, hex) == hex)
        return;
    // The echo of our own report must not replace the working colour, whose hue a grey would lose.
    if (hex.compare(m_color.hex(), Qt::CaseInsensitive) != 0)
        restart();
}

void ColorPickerState::restart()
{
    show(HSBColor::fromHex(m_hostHex));
}

void ColorPickerState::dragSquare(double x, double y)
{
    // y grows downwards but brightness upwards: a y of 0.25 gives 0.75.
    pick({m_color.h, withinUnit(x), withinUnit(1 - y)});
}

void ColorPickerState::dragHue(double x)
{
    pick({withinUnit(x), m_color.s, m_color.b});
}

void ColorPickerState::typeHex(const QString& text)
{
    m_hexText = text;
    emit changed();
    if (text.size() == digitCount)
        applyHex();
}

void ColorPickerState::applyHex()
{
    // Typing applies at six characters, so "#ff9500" with its seven is accepted only here.
    const QString digits = text::trimSpaces(m_hexText).remove(u'#');
    const std::optional<QColor> color = colorFromCssHex(u'#' + digits);
    if (digits.size() != digitCount || !color)
        return;
    // `show` is avoided because it would rewrite the text that the user typed.
    m_color = HSBColor::from(*color);
    emit changed();
    emit edited(m_color.hex());
}

QCoro::Task<> ColorPickerState::sample()
{
    if (const std::optional<QColor> color = co_await whileAlive(this, screenSampler::pickColor()))
        pick(HSBColor::from(*color));
}

void ColorPickerState::show(const HSBColor& color)
{
    m_color = color;
    m_hexText = color.hex().remove(u'#');
    emit changed();
}

void ColorPickerState::pick(const HSBColor& color)
{
    show(color);
    emit edited(color.hex());
}
