/*
 * Declares an item that draws an image as a tinted, repeating texture, with one signal for all its
 * properties.
 */
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

/// A texture's tile, repeated in one colour inside rounded corners.
class PatternSwatch : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER m_tile NOTIFY lookChanged)
    Q_PROPERTY(QSizeF tileSize MEMBER m_tileSize NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)

public:
    explicit PatternSwatch(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    QImage m_tile;
    // In logical units, whatever the image's own pixel size; the tile is drawn at half of this.
    QSizeF m_tileSize;
    QColor m_color;
    double m_radius = 0;
};
