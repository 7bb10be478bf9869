/*
 * A Qt Quick item that paints the editing marks through QPainter. Its two inputs, the editing
 * state and the accent colour, announce a change through the same signal, and the paint helpers
 * are const, taking the guides, box or handle to draw as arguments.
 */
#pragma once

#include "Views/Canvas/Editing/CanvasEditingState.h"

#include <QPointer>
#include <QQuickPaintedItem>

/// Draws the centre guides, the outlines and the handles over the preview.
class CanvasChrome : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CanvasEditingState* editing READ editing WRITE setEditing NOTIFY lookChanged)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY lookChanged)

public:
    explicit CanvasChrome(QQuickItem* parent = nullptr);

    CanvasEditingState* editing() const { return m_editing; }
    void setEditing(CanvasEditingState* editing);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void paintGuides(QPainter& painter, CanvasDrag::Guides guides) const;
    void paintOutline(QPainter& painter, const CanvasBox& box, bool dashed) const;
    void paintHandle(QPainter& painter, const canvasGeometry::Handle& handle, const CanvasBox& box) const;
    void paintKnobArrow(QPainter& painter) const;
    QPen line() const;

    // Goes null by itself when the state is destroyed, so code that reads it has to allow for
    // null.
    QPointer<CanvasEditingState> m_editing;
    QColor m_accent;
};
