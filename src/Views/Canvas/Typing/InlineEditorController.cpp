#include "Views/Canvas/Typing/InlineEditorController.h"

#include "Design/Lettering/EmojiRuns.h"
#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "Views/Canvas/Editing/CanvasGeometry.h"
#include "Views/Canvas/Typing/InlineMarkup.h"
#include "Views/Canvas/Typing/InlineTextStyler.h"
#include "Views/Canvas/Typing/TextFonts.h"

#include <QFocusEvent>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>

namespace {

/// The width of the frame around the typed lines, in preview points.
constexpr double frame = 4;

} // namespace

void InlineEditorController::start()
{
    m_target = editor().editingText().value_or(CanvasSelection::title());
    m_page = {app().activeSet(), app().activePage().value_or(""), app().os(), app().theme(), app().activeLocale()};
    connect(&editor(), &EditorModel::stylesChanged, this, &InlineEditorController::restyle);
    connect(&editor(), &EditorModel::rectsChanged, this, &InlineEditorController::restyle);
    connect(&services().fonts, &TextFonts::loaded, this, &InlineEditorController::restyle);
    connect(this, &InlineEditorController::canvasSizeChanged, this, &InlineEditorController::restyle);
    connect(this, &InlineEditorController::cursorPositionChanged, this, [this] {
        if (m_cursorPosition != m_place.position) {
            m_place = {m_cursorPosition};
            m_goal.reset();
        }
        emit caretChanged();
    });
}

void InlineEditorController::begin(QObject* textEdit)
{
    QTextDocument* const document = textEdit->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    inlineMarkup::read(*document, m_target.layerId() ? layer().text.value_or("") : editor().title());
    document->clearUndoRedoStacks();
    m_markup = inlineMarkup::serialize(*document);
    m_styler = new InlineTextStyler(document);
    restyle();

    connect(document, &QTextDocument::contentsChanged, this, &InlineEditorController::writeText);
    connect(document, &QTextDocument::contentsChanged, this, &InlineEditorController::relayOut);
    textEdit->installEventFilter(this);
}

bool InlineEditorController::isCurrent() const
{
    return m_styler && editor().editingText() == m_target;
}

bool InlineEditorController::holdsPage() const
{
    return app().activeSet() == m_page.set && app().activePage() == m_page.page && app().activeLocale() == m_page.locale
        && editor().texts() && editor().styles();
}

KesmoLayer InlineEditorController::layer() const
{
    return editor().layer(m_target.id).value_or(KesmoLayer{.w = 200});
}

void InlineEditorController::restyle()
{
    // Until the next page opens, the last one stays on show, and so does its look.
    if (!isCurrent() || m_canvasSize.isEmpty() || (m_isStyled && !holdsPage()))
        return;
    m_isStyled = true;
    if (const auto box = editor().rects().box(m_target))
        m_box = box;

    const CanvasMetrics metrics{app().os(), m_canvasSize};
    const bool isTitle = m_target == CanvasSelection::title();
    m_look = isTitle ? InlineTextLook::ofTitle(editor().resolved(), app().activeLocale(), metrics)
                     : InlineTextLook::ofLayer(layer(), editor().resolved(), app().activeLocale(), metrics);
    if (isTitle && m_box)
        m_look.center.setY(m_box->cy);
    // A stored size can be anything, and the text is scaled by it.
    m_look.size = std::max(m_look.size, 1.0);

    m_styler->restyle(m_look, services().fonts);
    m_baselineShift = m_styler->baselineShift() * textScale();
    relayOut();
}

void InlineEditorController::relayOut()
{
    if (!isCurrent())
        return;
    // A text layer wraps in its box, as the `TextEdit` does too.
    const bool isTitle = m_target == CanvasSelection::title();
    m_lines.rebuild(*m_styler->document(), m_look, isTitle ? editor().rects().titleLines : CanvasRects().titleLines);
    emit changed();
    emit caretChanged();
    emit barCenterChanged();
}

void InlineEditorController::writeText()
{
    if (!isCurrent())
        return;
    const QString markup = inlineMarkup::serialize(*m_styler->document());
    if (std::exchange(m_markup, markup) == markup)
        return;
    if (!holdsPage()) {
        if (!m_typedElsewhere)
            m_typedElsewhere = std::make_shared<QString>();
        *m_typedElsewhere = markup;
        editor().storeTypedText(m_page, m_target, m_typedElsewhere);
    } else if (m_target.layerId())
        editor().updateLayer(m_target.id, [&](KesmoLayer& layer) { layer.text = markup; });
    else
        editor().setTitle(markup);
}

double InlineEditorController::textScale() const
{
    return std::max(m_look.size, 1.0) / InlineTextStyler::em;
}

double InlineEditorController::columnTop() const
{
    const double top = m_look.center.y() - std::max(shownLineCount(), 1) * lineHeight() / 2;
    if (lineCount() <= shownLineCount())
        return top;
    // The lines that the page hides hang below the shown ones. At the foot of the canvas they lift the text, so that
    // the last of them can be seen.
    return std::min(top, m_canvasSize.height() - lineCount() * lineHeight() - frame);
}

QPointF InlineEditorController::barCenter() const
{
    // The typed lines grow before the preview reports them: the shown ones about the title's centre, and what the page
    // hides below them.
    const double reported = m_box ? m_box->h : lineHeight();
    const double top = std::min(columnTop(), m_look.center.y() - reported / 2);
    const double bottom = std::max(top + std::max(lineCount(), 1) * lineHeight(), m_look.center.y() + reported / 2);
    const QRectF text(m_look.center.x(), top - frame, 0, bottom - top + 2 * frame);
    return canvasGeometry::editingBarCenter(text, m_canvasSize);
}

InlineLines::Place InlineEditorController::place(int position) const
{
    return position == m_place.position ? m_place : InlineLines::Place{position};
}

int InlineEditorController::moveTo(InlineLines::Place place, std::optional<double> goal)
{
    m_place = place;
    m_goal = goal;
    emit caretChanged();
    return place.position;
}

int InlineEditorController::positionAt(QPointF point)
{
    return moveTo(m_lines.placeAt(point));
}

int InlineEditorController::positionByLines(int position, int lines)
{
    const InlineLines::Place from = place(position);
    const double goal = m_goal.value_or(m_lines.cursorRect(from).x());
    return moveTo(m_lines.placeByLines(from, lines, goal), goal);
}

int InlineEditorController::lineEdge(int position, bool isEnd)
{
    return moveTo(m_lines.lineEdge(place(position), isEnd));
}

int InlineEditorController::positionBeside(int position, bool isRight)
{
    if (!m_styler)
        return position;
    QTextCursor cursor(m_styler->document());
    cursor.setPosition(position);
    // In the order that the characters are drawn in, as the `TextEdit` steps.
    cursor.setVisualNavigation(true);
    const QTextCursor::MoveOperation step = isRight ? QTextCursor::Right : QTextCursor::Left;
    while (cursor.movePosition(step) && emojiRuns::parts(cursor.block().text(), cursor.positionInBlock())) { }
    return moveTo({cursor.position()});
}

void InlineEditorController::toggleHighlight(int start, int end)
{
    if (!isCurrent())
        return;
    QTextCursor selection(m_styler->document());
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    inlineMarkup::toggleHighlight(selection);
}

void InlineEditorController::finish()
{
    if (isCurrent())
        editor().setEditingText(std::nullopt);
}

bool InlineEditorController::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    // A menu or another window only borrows the keyboard.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        // Queued, because removing the editor moves the focus, which is being moved right now.
        QMetaObject::invokeMethod(this, &InlineEditorController::finish, Qt::QueuedConnection);
    return false;
}
