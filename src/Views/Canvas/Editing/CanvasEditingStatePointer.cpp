/*
 * Handles the pointer: what it is over, which cursor and tip suit that, and how a press becomes a
 * drag. press stores the hit and selects its object, move starts a CanvasDrag once the pointer has
 * gone far enough and then feeds it, and release drops both. The queries go through currentHit,
 * which holds on to the pressed object while the button is down.
 */
#include "Views/Canvas/Editing/CanvasEditingState.h"

#include "State/Editor/EditorModel.h"

#include <QLineF>

std::optional<CanvasEditingState::Hit> CanvasEditingState::hitAt(QPointF point) const
{
    // The selection's handles come before any object, so one that lies over another object can
    // still be taken.
    if (const std::optional<Marked> selection = marked()) {
        if (const auto handle = canvasGeometry::handleAt(point, selection->box, selection->kind))
            return Hit{*editor().selection(), handle->grip};
    }
    const auto object = objectAt(point);
    return object ? std::optional(Hit{*object, Grip::body}) : std::nullopt;
}

std::optional<CanvasSelection> CanvasEditingState::objectAt(QPointF point) const
{
    if (const auto object = canvasGeometry::objectAt(point, editor().rects(), editor().layers()))
        return object;
    // Tried last, so an object with a box wins over the empty title's area.
    if (!editor().rects().title && canvasGeometry::emptyTitleArea(metrics(), editor().resolved()).contains(point))
        return CanvasSelection::title();
    return std::nullopt;
}

std::optional<CanvasEditingState::Hit> CanvasEditingState::currentHit() const
{
    // A fast drag can leave the handle behind; the cursor must not change because of that.
    if (m_press)
        return m_press->hit;
    return m_pointer ? hitAt(*m_pointer) : std::nullopt;
}

std::optional<CanvasBox> CanvasEditingState::hoveredBox() const
{
    const std::optional<Hit> hit = currentHit();
    return hit && hit->object != editor().selection() ? editor().rects().box(hit->object) : std::nullopt;
}

Qt::CursorShape CanvasEditingState::cursor() const
{
    const std::optional<Hit> hit = currentHit();
    if (!hit)
        return Qt::ArrowCursor;
    if (hit->grip == Grip::leftSide || hit->grip == Grip::rightSide)
        return Qt::SplitHCursor;
    if (hit->grip == Grip::corner) {
        const CanvasBox box = editor().rects().box(hit->object).value_or(CanvasBox());
        const QPointF outwards = m_pointer.value_or(QPointF()) - QPointF(box.cx, box.cy);
        // The quadrant decides, not the corner's name, so this holds for turned boxes too. From
        // the centre to the pointer, (50, 40) gives a positive product and the falling diagonal,
        // (50, -40) a negative one and the rising diagonal.
        return outwards.x() * outwards.y() > 0 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return m_drag ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
}

QString CanvasEditingState::tip() const
{
    const std::optional<Hit> hit = currentHit();
    if (!hit || hit->grip != Grip::body || m_press || hit->object == editor().editingText())
        return {};
    switch (kindOf(hit->object, editor().layers())) {
    case ObjectKind::phone:
        return "Drag to move · corners to resize · top handle to tilt · double-click to reset";
    case ObjectKind::title:
        return "Drag to move · double-click to edit · sides set the width";
    case ObjectKind::textLayer:
        return "Drag to move · double-click to edit";
    case ObjectKind::pictureLayer:
        return "Drag to move · corners to resize · top handle to rotate";
    }
    // A new ObjectKind needs its own case above, since reaching this line is undefined behaviour.
    Q_UNREACHABLE();
}

void CanvasEditingState::press(QPointF point)
{
    m_pointer = point;
    // Looked up before select, which changes whose handles are there to be hit.
    const std::optional<Hit> hit = hitAt(point);
    select(hit ? std::optional(hit->object) : std::nullopt);
    m_press = hit ? std::optional(Press{*hit, point}) : std::nullopt;
    emit changed();
}

void CanvasEditingState::move(QPointF point)
{
    m_pointer = point;
    // While the pointer is still too close to the press, no drag is made and the next move tries
    // again.
    if (m_press && !m_drag)
        beginDrag(point);
    if (m_drag)
        m_guides = m_drag->dragTo(m_press->hit.grip, point);
    emit changed();
}

void CanvasEditingState::beginDrag(QPointF point)
{
    const auto& [object, grip] = m_press->hit;
    // Keeps the small shake of a click from moving the object or taking a checkpoint. An empty
    // title has no box, so it can be pressed but not dragged.
    const double shortestDrag = grip == Grip::body ? 2 : 1;
    const std::optional<CanvasBox> box = editor().rects().box(object);
    if (!box || QLineF(m_press->point, point).length() < shortestDrag)
        return;
    editor().checkpoint();
    // Measured from the press rather than from here, so the distance covered before the drag began
    // is not lost.
    m_drag.emplace(editor(), metrics(), object, *box, m_press->point);
}

void CanvasEditingState::release()
{
    m_press.reset();
    m_drag.reset();
    m_guides = {};
    emit changed();
}

void CanvasEditingState::leave()
{
    // With the button down the position is kept, as the drag may go on outside the canvas.
    if (!m_press)
        change(m_pointer, std::nullopt);
}

void CanvasEditingState::doubleClick(QPointF point)
{
    // The second click's press is still held, and no drag may grow out of it.
    release();
    const auto object = objectAt(point);
    // A handle may lie over another object; the clicks were not meant for that one.
    if (object != editor().selection())
        return;
    // Only placement is reset here; the phone's X and Y tilt stay. For a picture, or with nothing
    // selected, startTyping returns at once.
    if (selectsPhone())
        resetPhonePlacement();
    else
        startTyping();
}
