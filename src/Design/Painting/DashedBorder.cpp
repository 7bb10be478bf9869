/*
 * Strokes a dashed rounded rectangle and repaints whenever a property changes.
 */
#include "Design/Painting/DashedBorder.h"

#include <QPainter>

DashedBorder::DashedBorder(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DashedBorder::lookChanged, this, [this] { update(); });
}

void DashedBorder::paint(QPainter* painter)
{
    QPen pen(m_color, m_lineWidth, Qt::CustomDashLine, Qt::FlatCap);
    // A pen measures its pattern in line widths.
    pen.setDashPattern({m_dash / m_lineWidth, m_gap / m_lineWidth});
    painter->setPen(pen);

    // Half a line lies on either side of its path: at width 2 and radius 8, the path runs 1 inside
    // with radius 7.
    const double inset = m_lineWidth / 2;
    painter->drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), m_radius - inset, m_radius - inset);
}
