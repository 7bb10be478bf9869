/*
 * Paints the editing marks over the canvas: guides first, then the hovered box's dashed outline,
 * then the selection's outline and handles on top. Boxes come from the editing state and their
 * shapes from `canvasGeometry`. A change of that state or of the look schedules a repaint through
 * `update`.
 */
#include "Views/Canvas/Editing/CanvasChrome.h"

#include <QPainter>

namespace {

constexpr double lineWidth = 1.5;
constexpr QColor guideColor(255, 45, 85);

/// Where a line must run to lie just inside the shape.
QRectF inside(const QRectF& shape)
{
    // A pen straddles its path, so the path moves in by half the line's width, 0.75 on each side.
    return shape - QMarginsF(1, 1, 1, 1) * lineWidth / 2;
}

QRectF centred(double width, double height)
{
    // Centred on the origin, so that the painter's translation places the shape and its rotation
    // turns it about its middle.
    return {-width / 2, -height / 2, width, height};
}

} // namespace

CanvasChrome::CanvasChrome(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &CanvasChrome::lookChanged, this, [this] { update(); });
}

void CanvasChrome::setEditing(CanvasEditingState* editing)
{
    m_editing = editing;
    if (editing)
        connect(editing, &ViewState::changed, this, [this] { update(); });
    emit lookChanged();
}

QPen CanvasChrome::line() const
{
    return {m_accent, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

void CanvasChrome::paint(QPainter* painter)
{
    if (!m_editing)
        return;
    // Drawn before antialiasing is switched on, as plain one-point bars.
    paintGuides(*painter, m_editing->guides());
    painter->setRenderHint(QPainter::Antialiasing);
    if (const auto box = m_editing->hoveredBox())
        paintOutline(*painter, *box, true);
    if (const auto selection = m_editing->marked()) {
        paintOutline(*painter, selection->box, false);
        for (const canvasGeometry::Handle& handle : canvasGeometry::handles(selection->box, selection->kind))
            paintHandle(*painter, handle, selection->box);
    }
}

void CanvasChrome::paintGuides(QPainter& painter, CanvasDrag::Guides guides) const
{
    // Rounding down puts the bar on a whole point: a width of 375 gives 187, not 187.5.
    if (guides.vertical)
        painter.fillRect(QRectF(std::floor(width() / 2), 0, 1, height()), guideColor);
    if (guides.horizontal)
        painter.fillRect(QRectF(0, std::floor(height() / 2), width(), 1), guideColor);
}

void CanvasChrome::paintOutline(QPainter& painter, const CanvasBox& box, bool dashed) const
{
    painter.save();
    // `true` combines the box's frame with the painter's present transform instead of replacing
    // it.
    painter.setTransform(canvasGeometry::frameOf(box), true);
    const QRectF outline = inside(canvasGeometry::outlineOf(box));
    // A pale edge keeps the line visible on a page of the accent's own colour.
    painter.setPen(QPen(QColor(255, 255, 255, 110), lineWidth + 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(outline);

    QPen pen = line();
    // Dash lengths count in pen widths; dividing by the width gives dashes of 4 points and gaps of
    // 3.
    if (dashed)
        pen.setDashPattern({4 / lineWidth, 3 / lineWidth});
    painter.setPen(pen);
    painter.drawRect(outline);
    painter.restore();
}

void CanvasChrome::paintHandle(QPainter& painter, const canvasGeometry::Handle& handle, const CanvasBox& box) const
{
    const bool isSide = handle.grip == Grip::leftSide || handle.grip == Grip::rightSide;
    const QRectF shape = isSide ? centred(6, 18) : centred(9, 9);
    // Half the width rounds the shape fully: 3 for a side grip, 4.5 for the knob, which makes it a
    // circle. Corners get only 2.
    const double radius = handle.grip == Grip::corner ? 2 : shape.width() / 2;

    painter.save();
    // The stem runs from the middle of the box's top edge to the knob. It must come before the
    // translation, since both ends are in the item's coordinates.
    if (handle.grip == Grip::knob) {
        painter.setPen(line());
        painter.drawLine(canvasGeometry::frameOf(box).map(QPointF(0, canvasGeometry::outlineOf(box).top())),
                         handle.center);
    }
    painter.translate(handle.center);
    // Side grips turn with the box to lie along its edge; the other handles stay upright and get a
    // soft shadow.
    if (isSide) {
        painter.rotate(box.rot);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 40));
        painter.drawRoundedRect(shape.adjusted(-1, -0.5, 1, 1.5), radius + 1, radius + 1);
    }
    painter.setPen(line());
    painter.setBrush(Qt::white);
    // The path's radius is smaller by half the line, so that the outer edge of the stroke has the
    // full radius.
    painter.drawRoundedRect(inside(shape), radius - lineWidth / 2, radius - lineWidth / 2);
    if (handle.grip == Grip::knob)
        paintKnobArrow(painter);
    painter.restore();
}

void CanvasChrome::paintKnobArrow(QPainter& painter) const
{
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
    // runs from twelve round to three, leaving the upper right quarter open.
    constexpr int degree = 16;
    painter.setPen(QPen(m_accent, 0.8));
    painter.drawArc(centred(3.4, 3.4), 90 * degree, 270 * degree);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_accent);
    // The arrowhead sits at the arc's upper end, 1.7 above the centre, and points right into the
    // gap.
    painter.drawPolygon(QPolygonF({{0, -2.7}, {1.4, -1.7}, {0, -0.7}}));
}
