/*
 * Paints an image as the brush of a rounded rectangle, since a brush follows the corners without a
 * clip.
 */
#include "Design/Painting/RoundedPicture.h"

#include <QPainter>

RoundedPicture::RoundedPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RoundedPicture::lookChanged, this, [this] { update(); });
}

void RoundedPicture::setImage(const QImage& image)
{
    // Copies that share their pixels have the same key, so setting the same picture again costs no
    // repaint.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    update();
    emit imageChanged();
}

void RoundedPicture::paint(QPainter* painter)
{
    if (isEmpty() || size().isEmpty())
        return;

    const auto mode = m_fillMode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    // A picture of 200 by 100 in an item of 100 by 100 becomes 100 by 50 with `Fit`, and 200 by
    // 100 with `Fill`.
    QRectF target({}, QSizeF(m_image.size()).scaled(size(), mode));
    target.moveCenter(boundingRect().center());

    // The painter's own scaling samples too few pixels when a picture shrinks to less than half.
    const QSize pixels = painter->deviceTransform().mapRect(target).size().toSize().expandedTo({1, 1});
    // A picture with a palette would be dithered back to it.
    QImage scaled = m_image.colorCount() > 0 ? m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : m_image;
    if (pixels.width() < m_image.width())
        scaled = scaled.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);

    QBrush brush(scaled);
    // Maps the image's pixels onto the target: 200 pixels across a target 100 wide are scaled by
    // 0.5.
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / scaled.width(), target.height() / scaled.height()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // With `Fill` the target overhangs the item, so the corners are rounded at the item's edge
    // instead.
    painter->drawRoundedRect(target.intersected(boundingRect()), m_radius, m_radius);
}
