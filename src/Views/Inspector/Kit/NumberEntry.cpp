#include "Views/Inspector/Kit/NumberEntry.h"

#include "Support/Text.h"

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
    if (const QVariant value = valueOf(typed); value.isValid())
        emit entered(value.toDouble());
}

QVariant NumberEntry::valueOf(const QString& typed) const
{
    const auto number = text::toNumber(QString(typed).remove(m_unit).replace(u',', u'.').trimmed());
    return number ? QVariant(clamped(*number / scale())) : QVariant();
}

void NumberEntry::stepBy(int steps)
{
    offer(m_value + steps * m_step);
}

void NumberEntry::offer(double value)
{
    emit entered(clamped(value));
}
