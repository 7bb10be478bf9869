/*
 * Paints a list of colours as a linear gradient in a rounded rectangle, and repaints when a
 * property changes.
 */
#include "Views/Inspector/Fill/GradientFill.h"

#include <QPainter>

GradientFill::GradientFill(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GradientFill::lookChanged, this, [this] { update(); });
}

void GradientFill::paint(QPainter* painter)
{
    QLinearGradient gradient({}, m_isHorizontal ? QPointF(width(), 0) : QPointF(0, height()));
    // Three colours land at 0, 0.5 and 1. The floor of 1 keeps a single colour from dividing zero
    // by zero.
    const double last = std::max(1.0, m_colors.size() - 1.0);
    for (qsizetype index = 0; index < m_colors.size(); ++index)
        gradient.setColorAt(index / last, m_colors.at(index).value<QColor>());
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);
}
