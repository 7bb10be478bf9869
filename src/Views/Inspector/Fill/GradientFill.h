#pragma once

#include <QQuickPaintedItem>

/// Evenly spaced colours inside rounded corners, which a `Rectangle` with a gradient leaves jagged in software.
class GradientFill : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY lookChanged)
    /// From left to right instead of from top to bottom.
    Q_PROPERTY(bool horizontal MEMBER m_isHorizontal NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)

public:
    explicit GradientFill(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    QVariantList m_colors;
    bool m_isHorizontal = false;
    double m_radius = 0;
};
