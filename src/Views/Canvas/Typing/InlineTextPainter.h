#pragma once

#include <QQuickPaintedItem>

class InlineEditorController;

/// Draws the text of an invisible `TextEdit` in its place, in the lines that the page has it in. The `TextEdit` itself
/// would give selected text one colour, and so hide the highlight just while it is being chosen.
class InlineTextPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textEdit MEMBER m_textEdit NOTIFY lookChanged)
    Q_PROPERTY(InlineEditorController* controller MEMBER m_controller NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor selectionColor MEMBER m_selectionColor NOTIFY lookChanged)

public:
    explicit InlineTextPainter(QQuickItem* parent = nullptr);

    /// For whoever changes or moves the `TextEdit`.
    Q_INVOKABLE void repaint() { update(); }
    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    QQuickItem* m_textEdit = nullptr;
    InlineEditorController* m_controller = nullptr;
    QColor m_color;
    QColor m_selectionColor;
};
