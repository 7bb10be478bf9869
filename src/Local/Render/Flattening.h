#pragma once

#include <QCoro/QCoroTask>
#include <QRectF>

class Slot;

namespace Effects {

/// The viewport to load a page into before flattening it: the canvas, with room for what hangs over its edges.
QRectF viewAround(const QSizeF& canvas);

/// Where the canvas lies in that viewport afterwards.
QRectF canvasInView(const QSizeF& canvas);

/// Replaces every element of the loaded page that has a supported filter or a 3D transform by a picture of itself.
QCoro::Task<> flatten(Slot& slot, QSizeF canvas);

} // namespace Effects
