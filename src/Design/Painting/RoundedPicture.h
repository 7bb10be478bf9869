#pragma once

#include <QImage>
#include <QQuickPaintedItem>

/// A picture with rounded corners, which the software scene graph cannot clip an `Image` to.
class RoundedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY imageChanged)
    /// Width over height; 0 without a picture.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY imageChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY lookChanged)

public:
    enum FillMode { Fit, Fill };
    Q_ENUM(FillMode)

    explicit RoundedPicture(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    bool isEmpty() const { return m_image.isNull(); }
    double aspectRatio() const { return isEmpty() ? 0 : double(m_image.width()) / m_image.height(); }

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void lookChanged();

private:
    QImage m_image;
    double m_radius = 0;
    FillMode m_fillMode = Fit;
};
