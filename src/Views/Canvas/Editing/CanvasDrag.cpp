/*
 * Turns pointer positions into style or layer values for one object. dragTo picks the edit by
 * grip, and each edit computes its result from the box, style and layer copied at construction,
 * never from the values written by the previous step. Title and phone are written through
 * setStyle, layers through changeLayer. Pointer positions are in preview points and are divided by
 * the metrics' scale where a distance is stored.
 */
#include "Views/Canvas/Editing/CanvasDrag.h"

#include "State/Editor/EditorModel.h"

#include <QLineF>

namespace {

constexpr double snapDistance = 6;

/// Whole degrees, and a multiple of 15 when one is near.
double snappedAngle(double degrees)
{
    // 43 gives the step 45, which is 2 away, so the result is 45; 41 is 4 away from it and stays
    // 41.
    const double step = std::round(degrees / 15) * 15;
    return std::abs(degrees - step) < 3 ? step : std::round(degrees);
}

} // namespace

// The style and the layer are copies from the start of the drag. The last initializer reads
// m_target because target has been moved from by then, so m_target must stay declared before
// m_layer.
CanvasDrag::CanvasDrag(EditorModel& editor, CanvasMetrics metrics, CanvasSelection target, CanvasBox box, QPointF start)
    : m_editor(editor)
    , m_metrics(metrics)
    , m_target(std::move(target))
    , m_box(box)
    , m_start(start)
    , m_style(editor.resolved())
    , m_layer(m_target.layerId() ? editor.layer(m_target.id) : std::nullopt)
{
}

CanvasDrag::Guides CanvasDrag::dragTo(Grip grip, QPointF location)
{
    switch (grip) {
    case Grip::body:
        return moveTo(location);
    case Grip::corner:
        resizeTo(location);
        break;
    case Grip::leftSide:
        widenBy(m_start.x() - location.x());
        break;
    case Grip::rightSide:
        widenBy(location.x() - m_start.x());
        break;
    case Grip::knob:
        rotateTo(location);
        break;
    }
    // Only a move snaps to the centre lines, so the other grips report no guides.
    return {};
}

CanvasDrag::Guides CanvasDrag::moveTo(QPointF location)
{
    const QPointF dragged = location - m_start;
    // How far the object would have to move for its centre to meet the canvas's. With 100 to go
    // and 97 dragged, the difference of 3 is under snapDistance, so the whole 100 is used. Each
    // axis snaps by itself.
    const QPointF toMiddle = QRectF({}, m_metrics.size).center() - center();
    const Guides guides{std::abs(dragged.x() - toMiddle.x()) < snapDistance,
                        std::abs(dragged.y() - toMiddle.y()) < snapDistance};
    const QPointF distance((guides.vertical ? toMiddle : dragged).x(), (guides.horizontal ? toMiddle : dragged).y());
    moveBy(distance / m_metrics.scale());
    return guides;
}

void CanvasDrag::moveBy(QPointF distance)
{
    if (m_target == CanvasSelection::title()) {
        m_editor.setStyle(StyleField::titleOffsetX, std::round(m_style.titleOffsetX + distance.x()));
        m_editor.setStyle(StyleField::titleOffsetY, std::round(m_style.titleOffsetY + distance.y()));
    } else if (m_target == CanvasSelection::phone()) {
        m_editor.setStyle(StyleField::phoneOffsetX, std::round(m_style.phoneOffsetX + distance.x()));
        m_editor.setStyle(StyleField::phoneOffsetY, std::round(m_style.phoneOffsetY + distance.y()));
    } else {
        // Layer positions keep their fractions, unlike the title's and the phone's offsets, which
        // are rounded.
        changeLayer([&](KesmoLayer& layer, const KesmoLayer& atStart) {
            layer.x = atStart.x + distance.x();
            layer.y = atStart.y + distance.y();
        });
    }
}

void CanvasDrag::resizeTo(QPointF location)
{
    // The size follows the pointer's distance from the centre: taken hold of at 50 and dragged to
    // 75, the factor is 1.5. A start within 1 point of the centre is ignored, as the division
    // would give huge factors or fail.
    const double startDistance = QLineF(center(), m_start).length();
    if (startDistance <= 1)
        return;
    const double factor = QLineF(center(), location).length() / startDistance;

    if (m_target == CanvasSelection::title()) {
        m_editor.setStyle(StyleField::titleSize, std::clamp(std::round(factor * m_style.titleSize), 20.0, 160.0));
    } else if (m_target == CanvasSelection::phone()) {
        resizePhone(factor);
    } else {
        changeLayer([&](KesmoLayer& layer, const KesmoLayer& atStart) {
            layer.w = std::clamp(factor * atStart.w, 16.0, 1600.0);
            // A text without a size of its own only changes its width.
            if (layer.kind == KesmoLayer::Kind::text && atStart.size)
                layer.size = std::max(std::round(factor * *atStart.size), 10.0);
        });
    }
}

void CanvasDrag::resizePhone(double factor)
{
    // Rounded to hundredths before the clamp. The gain below is taken from this final scale, so
    // that the offset stops changing once the scale has reached a limit.
    const double scale = std::clamp(std::round(factor * m_style.phoneScale * 100) / 100, 0.4, 1.6);
    // The phone grows away from the title, so half of what it gains is taken back to keep its centre.
    const double gain = (scale - m_style.phoneScale) * m_metrics.unscaledPhoneHeight();
    const double towardsTitle = m_style.textPos == "bottom" ? 0.5 : -0.5;
    m_editor.setStyle(StyleField::phoneScale, scale);
    m_editor.setStyle(StyleField::phoneOffsetY, std::round(m_style.phoneOffsetY + gain * towardsTitle));
}

void CanvasDrag::widenBy(double points)
{
    // The centre stays, so the other side moves as far.
    const double gain = 2 * points / m_metrics.scale();
    if (m_target == CanvasSelection::title())
        m_editor.setStyle(StyleField::titleWidth,
                          std::max(std::round(m_metrics.titleColumnWidth(m_style) + gain), 120.0));
    else
        changeLayer([&](KesmoLayer& layer, const KesmoLayer& atStart) { layer.w = std::max(atStart.w + gain, 40.0); });
}

void CanvasDrag::rotateTo(QPointF location)
{
    const auto bearing
        = [&](QPointF point) { return qRadiansToDegrees(std::atan2(point.y() - m_box.cy, point.x() - m_box.cx)); };
    // Adds the turn since the press to the starting rotation, so the object does not jump to the
    // pointer's own bearing.
    const double angle = snappedAngle(m_box.rot + bearing(location) - bearing(m_start));
    // The bearing jumps by a whole turn left of the centre, which would throw the phone to its other limit.
    if (m_target == CanvasSelection::phone())
        m_editor.setStyle(StyleField::phoneRotateZ, std::clamp(std::remainder(angle, 360), -30.0, 30.0));
    else
        changeLayer([&](KesmoLayer& layer, const KesmoLayer&) { layer.rotate = angle; });
}

void CanvasDrag::changeLayer(const std::function<void(KesmoLayer&, const KesmoLayer&)>& change)
{
    // The callbacks capture locals by reference, so updateLayer has to run them before it returns.
    // For the title and the phone m_layer is empty and nothing happens.
    if (m_layer)
        m_editor.updateLayer(m_layer->id, [&](KesmoLayer& layer) { change(layer, *m_layer); });
}
