#pragma once

#include <QFont>
#include <QQuickPaintedItem>

/// One line of someone's text, cut short with "…" where it is too wide, whose emoji are drawn whole (`emojiRuns`),
/// which a `Text` cannot do.
class LetteredText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY lookChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    /// Whether the text is cut short.
    Q_PROPERTY(bool truncated READ truncated NOTIFY lookChanged)

public:
    explicit LetteredText(QQuickItem* parent = nullptr);

    bool truncated() const;
    /// `text` as it is drawn `width` wide in `font`: whole, or its longest beginning that fits with "…" after it.
    static QString fitted(const QString& text, const QFont& font, double width);
    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void relayOut();

    QString m_text;
    QFont m_font;
    QColor m_color;
    double m_naturalWidth = 0;
};
