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

public:
    explicit IconPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();
    void weightChanged();

private:
    QString m_name;
    QColor m_color;
    double m_weight = 2;
};
