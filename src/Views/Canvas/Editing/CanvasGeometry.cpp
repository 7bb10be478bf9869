/*
 * Works out where handles, objects and bars lie, as free functions without state. A box is a
 * centre, a size and a rotation; frameOf turns that into a transform, which places the handles
 * and, inverted, tests whether a point is inside. Handles are listed back to front and objects
 * front to back, so handleAt takes the last match and objectAt the first.
 */
#include "Views/Canvas/Editing/CanvasGeometry.h"

#include "Net/Style/ResolvedStyle.h"
#include "State/Editor/LayerStack.h"

namespace canvasGeometry {

namespace {

constexpr double outlineMargin = 2;
constexpr double knobDistance = 22;
// Serves both as the side of a corner's target and as the least width and height at which an
// object is tested.
constexpr double smallestTarget = 12;

bool holds(const CanvasBox& box, QPointF point)
{
    // In the box's own frame the test is a plain comparison, edges included. A box 100 wide and 20
    // high, turned by 90 degrees about the origin, holds (0, 40), which maps back to (40, 0).
    const QPointF local = frameOf(box).inverted().map(point);
    return std::abs(local.x()) <= box.w / 2 && std::abs(local.y()) <= box.h / 2;
}

/// A little larger than the handle is drawn, so that it is easy to take.
CanvasBox targetOf(const Handle& handle, double rotation)
{
    const double x = handle.center.x();
    const double y = handle.center.y();
    if (handle.grip == Grip::corner)
        return {x, y, smallestTarget, smallestTarget};
    if (handle.grip == Grip::knob)
        return {x, y, 16, 16};
    // Taller than wide, so this target has to turn with the box.
    return {x, y, 10, 18, rotation};
}

QList<CanvasSelection> frontToBack(const QList<KesmoLayer>& layers)
{
    QList<CanvasSelection> objects;
    // Prepending reverses the stack: A, phone, B becomes B, phone, A. The title is added last and
    // so stands in front of them all.
    for (const StackItem& item : layerStack::of(layers))
        objects.prepend(item.layerId ? CanvasSelection::layer(*item.layerId) : CanvasSelection::phone());
    objects.prepend(CanvasSelection::title());
    return objects;
}

/// Keeps a bar's centre `room` away from both sides, or in the middle of a canvas too narrow for that.
double clearOfSides(double x, double room, QSizeF canvas)
{
    // With 120 of room on a canvas 200 wide, the margin drops to 100 and x becomes 100. Without
    // the minimum, the clamp's lower bound would exceed its upper one.
    const double margin = std::min(room, canvas.width() / 2);
    return std::clamp(x, margin, canvas.width() - margin);
}

} // namespace

QTransform frameOf(const CanvasBox& box)
{
    // Points are rotated about the box's centre first and then moved to its place; the other order
    // would swing them around the canvas's origin.
    return QTransform::fromTranslate(box.cx, box.cy).rotate(box.rot);
}

QRectF outlineOf(const CanvasBox& box)
{
    return QRectF(-box.w / 2, -box.h / 2, box.w, box.h) + QMarginsF(1, 1, 1, 1) * outlineMargin;
}

QList<Handle> handles(const CanvasBox& box, ObjectKind kind)
{
    const QTransform frame = frameOf(box);
    const QRectF outline = outlineOf(box);
    QList<Handle> list;
    for (const QPointF corner : {outline.topLeft(), outline.topRight(), outline.bottomRight(), outline.bottomLeft()})
        list.append({Grip::corner, frame.map(corner)});
    if (isText(kind)) {
        list.append({Grip::leftSide, frame.map(QPointF(outline.left(), 0))});
        list.append({Grip::rightSide, frame.map(QPointF(outline.right(), 0))});
    }
    // The title gets no knob, as rotation is not offered for it. Elsewhere a box 40 high has its
    // outline's top at -22 and its knob at -44.
    if (kind != ObjectKind::title)
        list.append({Grip::knob, frame.map(QPointF(0, outline.top() - knobDistance))});
    return list;
}

std::optional<Handle> handleAt(QPointF point, const CanvasBox& box, ObjectKind kind)
{
    std::optional<Handle> topmost;
    // Runs through to the end so that the last match wins. On an unturned text box 10 high, the
    // side targets overlap the corners' and are the ones taken.
    for (const Handle& handle : handles(box, kind)) {
        if (holds(targetOf(handle, box.rot), point))
            topmost = handle;
    }
    return topmost;
}

std::optional<CanvasSelection> objectAt(QPointF point, const CanvasRects& rects, const QList<KesmoLayer>& layers)
{
    for (const CanvasSelection& object : frontToBack(layers)) {
        std::optional<CanvasBox> box = rects.box(object);
        if (!box)
            continue;
        box->w = std::max(box->w, smallestTarget);
        box->h = std::max(box->h, smallestTarget);
        if (holds(*box, point))
            return object;
    }
    return std::nullopt;
}

QRectF emptyTitleArea(const CanvasMetrics& metrics, const ResolvedStyle& style)
{
    // The page keeps two lines for a title that has none.
    const QSizeF size
        = QSizeF(metrics.titleColumnWidth(style), style.titleSize * style.titleLineHeight * 2) * metrics.scale();
    const QPointF center = metrics.titleBandCenter(style) * metrics.scale();
    return {center - QPointF(size.width() / 2, size.height() / 2), size};
}

QPointF contextBarCenter(const CanvasBox& box, ObjectKind kind, QSizeF canvas, std::optional<QRectF> text)
{
    constexpr double sideRoom = 120;
    constexpr double edgeRoom = 18;
    // The longer side, so that the bar clears the object and its knob however it is turned.
    const double distance = (kind == ObjectKind::title ? 8 : 30) + std::max(box.w, box.h) / 2 + 22;
    const double x = clearOfSides(box.cx, sideRoom, canvas);
    const double above = box.cy - distance;
    const double below = std::min(box.cy + distance, canvas.height() - edgeRoom);
    // A layer of 100 by 60 has a distance of 30 + 50 + 22 = 102. Centred at y 200 its bar goes to
    // 98; centred at 100 it would land at -2, so it goes below.
    const double usual = above > edgeRoom ? above : below;
    if (kind != ObjectKind::phone || !text)
        return {x, usual};

    // The phone's bar is short: a reset. Roughly its size, with a little air.
    const auto isClear = [&](double y) { return !QRectF(x - 60, y - 18, 120, 36).intersects(*text); };
    // Just inside the phone's top edge, or the canvas's when the phone runs off it: a top of 50
    // gives 76, a top of -50 gives 26.
    const double ownTop = std::max(box.cy - box.h / 2, 0.0) + edgeRoom + 8;
    // Tried in order of preference. If none is both on the canvas and clear of the title, the
    // usual place is used even though it may cover the text.
    for (const double y : {usual, below, ownTop})
        if (y > edgeRoom && y <= canvas.height() - edgeRoom && isClear(y))
            return {x, y};
    return {x, usual};
}

QPointF editingBarCenter(const QRectF& text, QSizeF canvas)
{
    constexpr double sideRoom = 90;
    constexpr double edgeRoom = 16;
    constexpr double distance = 34;
    // Text from 40 to 80 leaves 6 above, less than edgeRoom, so the bar goes to 114, or higher
    // where the canvas ends sooner.
    const double above = text.top() - distance;
    const double below = std::min(text.bottom() + distance, canvas.height() - edgeRoom);
    return {clearOfSides(text.center().x(), sideRoom, canvas), above >= edgeRoom ? above : below};
}

} // namespace canvasGeometry
