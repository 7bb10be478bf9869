/*
 * Keeps selection, typing and the open page in step, and carries out the canvas's keys. The
 * selection and the text being typed live in the editor; this class reads them afresh and reacts
 * to the editor's and the app's signals, which start() connects. Typing may outlast a change of
 * set: m_typingSet remembers where it began, and the page is closed only once m_typingPause runs
 * out. Edits take a checkpoint before they write.
 */
#include "Views/Canvas/Editing/CanvasEditingState.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

namespace {

/// As long as a break between two keys of one run of typing may be.
constexpr std::chrono::milliseconds typingPause{1000};

} // namespace

void CanvasEditingState::start()
{
    follow(editor(), &EditorModel::rectsChanged, &EditorModel::editingTextChanged, &EditorModel::stylesChanged);
    connect(&editor(), &EditorModel::selectionChanged, this, &CanvasEditingState::followSelection);
    connect(&app(), &AppModel::activePageChanged, this, &CanvasEditingState::leavePage);
    connect(&app(), &AppModel::activeSetChanged, this, &CanvasEditingState::leavePage);
    connect(&editor(), &EditorModel::editingTextChanged, this, &CanvasEditingState::noteTypingSet);
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(typingPause);
    // Asked again on timeout, since the typing may have ended or its own set may be active again
    // by then.
    connect(&m_typingPause, &QTimer::timeout, this, [this] {
        if (typesIntoAnotherSet())
            closePage();
    });
    connect(&editor(), &EditorModel::setLoaded, this, [this] {
        if (typesIntoAnotherSet())
            m_typingPause.start();
    });
    // Starting a running timer begins its interval anew, so each key puts off the closing. Before
    // the set has loaded the timer is idle and stays so.
    connect(&editor(), &EditorModel::typedElsewhere, this, [this] {
        if (m_typingPause.isActive())
            m_typingPause.start();
    });
    // Otherwise the next key would write this language's title over the other's.
    connect(&app(), &AppModel::activeLocaleChanged, this, [this] { editor().setEditingText(std::nullopt); });
    // A running drag holds metrics made for the former system, so it cannot go on.
    connect(&app(), &AppModel::osChanged, this, &CanvasEditingState::release);
}

void CanvasEditingState::followSelection()
{
    // The other set's documents replace the selection as they open, and the typing goes on all the same.
    if (editor().editingText() != editor().selection() && !typesIntoAnotherSet())
        editor().setEditingText(std::nullopt);
    // What was just added, or chosen in the layers list, answers the keys at once.
    if (editor().selection() && !isTyping())
        emit keyboardWanted();
    emit changed();
}

void CanvasEditingState::noteTypingSet()
{
    // The set is noted once, when typing begins. Later changes of the text keep it until typing
    // ends; otherwise a key typed after another set was chosen could pass for typing into that
    // one.
    if (!isTyping())
        m_typingSet.reset();
    else if (!m_typingSet)
        m_typingSet = app().activeSet();
}

bool CanvasEditingState::typesIntoAnotherSet() const
{
    // Typing begun in set A gives true while B is active, and false again after a return to A.
    return isTyping() && m_typingSet && app().activeSet() != *m_typingSet;
}

void CanvasEditingState::leavePage()
{
    // A drag works from the style and layer of the page it began on, so it must end before another
    // page takes its edits.
    release();
    // Another set shows only once it has been read, and until then the keys still go to the page on show, which
    // stores them where they were typed (`InlineEditorController`).
    if (!typesIntoAnotherSet())
        closePage();
}

void CanvasEditingState::closePage()
{
    // Typing ends first, so that followSelection no longer finds any when the selection goes.
    editor().setEditingText(std::nullopt);
    editor().setSelection(std::nullopt);
}

void CanvasEditingState::select(const std::optional<CanvasSelection>& object)
{
    // A press inside the text being typed must not end the typing.
    if (isTyping() && editor().editingText() == object)
        return;
    editor().setEditingText(std::nullopt);
    // First, so that a field of the inspector commits what it holds to the object that it was showing.
    emit keyboardWanted();
    editor().setSelection(object);
}

QRectF CanvasEditingState::emptyTitle() const
{
    const CanvasRects& rects = editor().rects();
    // The area is offered only once a phone box is reported, and is withdrawn when the title has a
    // box or is typed into.
    if (!rects.phone || rects.title || editor().editingText() == CanvasSelection::title() || m_size.isEmpty())
        return {};
    return canvasGeometry::emptyTitleArea(metrics(), editor().resolved());
}

CanvasMetrics CanvasEditingState::metrics() const
{
    return {app().os(), m_size};
}

std::optional<ObjectKind> CanvasEditingState::selectedKind() const
{
    const std::optional<CanvasSelection>& selection = editor().selection();
    return selection ? std::optional(kindOf(*selection, editor().layers())) : std::nullopt;
}

std::optional<CanvasEditingState::Marked> CanvasEditingState::marked() const
{
    // Text being typed has no marks, and as the bar and the nudges also ask here, they stop with
    // it.
    if (!editor().selection() || isTyping())
        return std::nullopt;
    const std::optional<CanvasBox> box = editor().rects().box(*editor().selection());
    // selectedKind() has a value here, because the selection was tested above.
    return box ? std::optional(Marked{*box, *selectedKind()}) : std::nullopt;
}

bool CanvasEditingState::isTyping() const
{
    return editor().editingText().has_value();
}

QPointF CanvasEditingState::barCenter() const
{
    const std::optional<Marked> selection = marked();
    if (!selection)
        return {};
    const std::optional<CanvasBox> title = editor().rects().title;
    // The title's box is stored by its centre: cx 200, cy 60, w 300, h 40 becomes a rectangle from
    // (50, 40) to (350, 80).
    const std::optional<QRectF> text = title
        ? std::optional(QRectF(title->cx - title->w / 2, title->cy - title->h / 2, title->w, title->h))
        : std::nullopt;
    return canvasGeometry::contextBarCenter(selection->box, selection->kind, m_size, text);
}

bool CanvasEditingState::selectsText() const
{
    const std::optional<ObjectKind> kind = selectedKind();
    return kind && isText(*kind);
}

QString CanvasEditingState::selectedLayer() const
{
    return editor().selection() ? editor().selection()->id : QString();
}

std::optional<canvasKeys::Command> CanvasEditingState::command(int key, int modifiers) const
{
    // While typing, no key is claimed, so undo and the arrows are left to the text. handlesKey and
    // pressKey both ask here and so agree on which keys are the canvas's.
    if (isTyping())
        return std::nullopt;
    return canvasKeys::command(QKeyCombination::fromCombined(key | modifiers), selectedKind());
}

void CanvasEditingState::pressKey(int key, int modifiers)
{
    using enum canvasKeys::Command;
    const std::optional<canvasKeys::Command> meaning = command(key, modifiers);
    if (!meaning)
        return;
    switch (*meaning) {
    case undo:
        return editor().undo();
    case redo:
        return editor().redo();
    case duplicate:
        return editor().duplicateLayer(selectedLayer());
    case deselect:
        return select(std::nullopt);
    case remove:
        return editor().deleteLayer(selectedLayer());
    case type:
        return startTyping();
    case nudge:
        // The enumerator nudge, brought in by using enum, hides the method of that name, hence
        // this->.
        return this->nudge(canvasKeys::nudge(QKeyCombination::fromCombined(key | modifiers)));
    }
}

void CanvasEditingState::nudge(QPointF distance)
{
    const std::optional<Marked> selection = marked();
    if (!selection)
        return;
    // Comes after the test for a box, so that a key that moves nothing takes no checkpoint.
    // noteEdit decides which nudges of a run get one.
    if (m_nudges.noteEdit())
        editor().checkpoint();
    // Each nudge starts from the current style, so repeated ones add up. No start point is given,
    // as moveBy does not use it.
    CanvasDrag(editor(), metrics(), *editor().selection(), selection->box).moveBy(distance);
}

void CanvasEditingState::startTyping()
{
    if (!selectsText() || isTyping())
        return;
    // Taken before typing starts, so that it holds the text as it was.
    editor().checkpoint();
    editor().setEditingText(editor().selection());
}

void CanvasEditingState::resetPhonePlacement()
{
    using enum StyleField;
    editor().checkpoint();
    for (const StyleField field : {phoneOffsetX, phoneOffsetY, phoneScale, phoneRotateZ})
        editor().setStyle(field, std::nullopt);
}

void CanvasEditingState::resetPhone()
{
    // This also takes the checkpoint, so it must come before the two tilt fields for one
    // checkpoint to cover the whole reset.
    resetPhonePlacement();
    editor().setStyle(StyleField::phoneRotateX, std::nullopt);
    editor().setStyle(StyleField::phoneRotateY, std::nullopt);
}
