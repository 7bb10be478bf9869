#pragma once

#include "Net/Style/ResolvedStyle.h"
#include "Views/Canvas/CanvasMetrics.h"
#include "Views/Canvas/Editing/CanvasGeometry.h"

class EditorModel;

/// One drag of an object or of one of its handles, written into the page's style as the pointer moves. Every step is
/// worked out from the state at the start, so that rounding does not add up. The checkpoint is the caller's.
class CanvasDrag {
public:
    /// Which centre lines of the canvas the object's centre has snapped to.
    struct Guides {
        bool vertical = false;
        bool horizontal = false;

        bool operator==(const Guides&) const = default;
    };

    /// `box` is the target's as last reported, `start` where the pointer went down.
    CanvasDrag(EditorModel& editor, CanvasMetrics metrics, CanvasSelection target, CanvasBox box, QPointF start = {});

    Guides dragTo(Grip grip, QPointF location);
    /// In composite pixels, without snapping.
    void moveBy(QPointF distance);

private:
    Guides moveTo(QPointF location);
    void resizeTo(QPointF location);
    void resizePhone(double factor);
    void widenBy(double points);
    void rotateTo(QPointF location);
    void changeLayer(const std::function<void(KesmoLayer& layer, const KesmoLayer& atStart)>& change);
    QPointF center() const { return {m_box.cx, m_box.cy}; }

    EditorModel& m_editor;
    CanvasMetrics m_metrics;
    CanvasSelection m_target;
    CanvasBox m_box;
    QPointF m_start;
    ResolvedStyle m_style;
    std::optional<KesmoLayer> m_layer;
};
