#pragma once

#include "Support/Completion.h"

#include <QImage>
#include <QRasterWindow>

/// A still picture that covers one screen, with a loupe under the pointer. A click or Return picks; Esc cancels.
class FrozenScreen : public QRasterWindow {
public:
    FrozenScreen(QScreen& screen, const Completion<std::optional<QColor>>& choice);

private:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QRect loupe() const;
    QPoint pixelUnderPointer() const;
    std::optional<QColor> colorUnderPointer() const;

    QImage m_picture;
    QPoint m_pointer;
    Completion<std::optional<QColor>> m_choice;
};
