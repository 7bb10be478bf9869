#pragma once

#include <QQuickPaintedItem>

/// A sketch of one screenshot in a style direction, tinted with the colours found in the app.
class StylePreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The raw value of a `StyleDirection`.
    Q_PROPERTY(QString direction MEMBER m_direction NOTIFY changed)
    /// CSS hex colours: the ground, a second colour and the ink. Each that is missing or unreadable has a fallback.
    Q_PROPERTY(QStringList colors MEMBER m_colors NOTIFY changed)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY changed)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY changed)

public:
    explicit StylePreview(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString m_direction;
    QStringList m_colors;
    QColor m_accent;
    double m_radius = 0;
};
