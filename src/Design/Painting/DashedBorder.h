#pragma once

#include <QQuickPaintedItem>

/// A dashed line along the inside of a rounded rectangle: the edge of a place that waits to be filled.
class DashedBorder : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(double lineWidth MEMBER m_lineWidth NOTIFY lookChanged)
    Q_PROPERTY(double dash MEMBER m_dash NOTIFY lookChanged)
    Q_PROPERTY(double gap MEMBER m_gap NOTIFY lookChanged)

public:
    explicit DashedBorder(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    QColor m_color;
    double m_radius = 0;
    double m_lineWidth = 1;
    double m_dash = 5;
    double m_gap = 4;
};
