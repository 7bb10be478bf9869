#pragma once

#include "State/Editor/CanvasRects.h"
#include "Views/Canvas/CanvasMetrics.h"
#include "Views/Canvas/Editing/ObjectKind.h"

#include <QTransform>

/// Where an object is taken hold of.
enum class Grip { body, corner, leftSide, rightSide, knob };

/// What lies where on the canvas, in preview points.
namespace canvasGeometry {

struct Handle {
    Grip grip;
    QPointF center;
};

/// From the box's own frame, with the origin at its centre, to the canvas.
QTransform frameOf(const CanvasBox& box);
/// The outline around a box, in the box's own frame.
QRectF outlineOf(const CanvasBox& box);

/// The handles of a selected object; later ones lie above earlier ones.
QList<Handle> handles(const CanvasBox& box, ObjectKind kind);
std::optional<Handle> handleAt(QPointF point, const CanvasBox& box, ObjectKind kind);

/// The frontmost object whose reported box holds the point.
std::optional<CanvasSelection> objectAt(QPointF point, const CanvasRects& rects, const QList<KesmoLayer>& layers);

/// Where an empty title, which the preview reports no box for, is started: one line across its column.
QRectF emptyTitleArea(const CanvasMetrics& metrics, const ResolvedStyle& style);

/// Above the selection, or below it where there is no room. The phone's bar keeps clear of `text` (the title as
/// drawn), over the phone's own top if need be.
QPointF contextBarCenter(const CanvasBox& box, ObjectKind kind, QSizeF canvas, std::optional<QRectF> text = {});
/// Above the text that is being typed, or below it where there is no room.
QPointF editingBarCenter(QPointF textCenter, double textHeight, QSizeF canvas);

} // namespace canvasGeometry
