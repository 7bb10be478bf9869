#include "Views/Inspector/Panels/PatternSwatch.h"

#include <QPainter>

PatternSwatch::PatternSwatch(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PatternSwatch::lookChanged, this, [this] { update(); });
}

void PatternSwatch::paint(QPainter* painter)
{
    if (m_tile.isNull())
        return;
    // The page is seen at about half its size, and so is its texture.
    const QSize size = (m_tileSize / 2).toSize();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_tile.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(boundingRect(), m_color);
}
