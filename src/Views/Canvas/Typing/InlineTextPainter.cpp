/*
 * Paints the lines that the controller holds at the place of the `TextEdit`, with the selection
 * read from it at each paint. Changed properties repaint by themselves; an edit, a new selection
 * or a move needs a call to `repaint`.
 */
#include "Views/Canvas/Typing/InlineTextPainter.h"

#include "Views/Canvas/Typing/InlineEditorController.h"
#include "Views/Canvas/Typing/InlineTextStyler.h"

#include <QPainter>

InlineTextPainter::InlineTextPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &InlineTextPainter::lookChanged, this, &InlineTextPainter::repaint);
}

void InlineTextPainter::paint(QPainter* painter)
{
    if (!m_textEdit || !m_controller)
        return;
    constexpr double em = InlineTextStyler::em;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Set before the clip, so that the clip and the lines share the `TextEdit`'s own coordinates,
    // in which an em is 200: the margins come to 20 at the sides and 200 above and below.
    painter->setTransform(m_textEdit->itemTransform(this, nullptr), true);
    // Letters may overhang the column a little; the selection of a line's last space may not run on.
    painter->setClipRect(QRectF({}, m_textEdit->size()) + QMarginsF(em / 10, em, em / 10, em));
    m_controller->shownLines().draw(*painter, m_color, m_selectionColor, m_textEdit->property("selectionStart").toInt(),
                                    m_textEdit->property("selectionEnd").toInt());
}
