#pragma once

#include <QQuickPaintedItem>

/// Draws a `Shadow`: a rounded rectangle that fades out over twice `blur` towards the item's edges.
class ShadowPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int radius MEMBER m_radius NOTIFY changed)
    Q_PROPERTY(int blur MEMBER m_blur NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)

public:
    explicit ShadowPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    int m_radius = 0;
    int m_blur = 0;
    QColor m_color;
};
