/*
 * Paints a tile as a repeated texture and then recolours it.
 */
#include "Views/Inspector/Panels/PatternSwatch.h"

#include <QPainter>
#include <QQuickWindow>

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
    const double ratio = window()->effectiveDevicePixelRatio();
    // At a ratio of 2, a 52 by 26 tile is scaled to 52 by 26 pixels, and the brush shrinks it to
    // 26 by 13 units.
    QBrush texture(m_tile.scaled((m_tileSize / 2 * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    texture.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter->setPen(Qt::NoPen);
    painter->setBrush(texture);
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);
    // Keeps the alpha painted so far and replaces its colour.
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(boundingRect(), m_color);
}
