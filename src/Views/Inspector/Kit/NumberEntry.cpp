#include "Views/Inspector/Kit/NumberEntry.h"

#include "Support/Text.h"

#include <algorithm>
#include <cmath>

QString NumberEntry::text() const
{
    const double shown = std::round(m_value * scale() * 100) / 100;
    return text::fromNumber(shown == 0 ? 0 : shown) + m_unit;
}

void NumberEntry::enter(const QString& typed)
{
    // The canvas can set values beyond the range, and merely tabbing through the field must not pull them in.
    if (typed == text())
        return;
    if (const auto number = text::toNumber(QString(typed).remove(m_unit).replace(u',', u'.').trimmed()))
        offer(*number / scale());
}

void NumberEntry::stepBy(int steps)
{
    offer(m_value + steps * m_step);
}

void NumberEntry::offer(double value)
{
    emit entered(std::clamp(value, m_from, m_to));
}
