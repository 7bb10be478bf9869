#include "Views/Canvas/Typing/InlineTextPainter.h"

#include "Views/Canvas/Typing/InlineTextStyler.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QQuickTextDocument>

InlineTextPainter::InlineTextPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &InlineTextPainter::lookChanged, this, &InlineTextPainter::repaint);
}

void InlineTextPainter::paint(QPainter* painter)
{
    if (!m_textEdit)
        return;
    QTextDocument* const document = m_textEdit->property("textDocument").value<QQuickTextDocument*>()->textDocument();

    QAbstractTextDocumentLayout::Selection selection{QTextCursor(document), {}};
    selection.cursor.setPosition(m_textEdit->property("selectionStart").toInt());
    selection.cursor.setPosition(m_textEdit->property("selectionEnd").toInt(), QTextCursor::KeepAnchor);
    selection.format.setBackground(m_selectionColor);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_color);
    if (selection.cursor.hasSelection())
        context.selections.append(selection);

    constexpr double em = InlineTextStyler::em;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setTransform(m_textEdit->itemTransform(this, nullptr), true);
    // Letters may overhang the column a little; the selection of a line's last space may not run on.
    painter->setClipRect(QRectF({}, m_textEdit->size()) + QMarginsF(em / 10, em, em / 10, em));
    document->documentLayout()->draw(painter, context);
}
