#pragma once

#include <QQuickPaintedItem>

/// Draws an `Icon`, by its name in resources/symbols.txt. An empty name draws nothing; an unknown one is a warning.
class IconPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    /// The width of the lines, on the icon's grid of 24.
    Q_PROPERTY(double weight MEMBER m_weight NOTIFY weightChanged)
    /// Degrees. Unlike `rotation`, which the software scene graph leaves jagged, it turns the shape before painting.
    Q_PROPERTY(double turn MEMBER m_turn NOTIFY turnChanged)

public:
    explicit IconPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();
    void weightChanged();
    void turnChanged();

private:
    QString m_name;
    QColor m_color;
    double m_weight = 2;
    double m_turn = 0;
};
