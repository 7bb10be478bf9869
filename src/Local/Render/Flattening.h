#pragma once

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QRectF>

class Slot;

namespace Effects {

/// The viewport to load a page into before flattening it: the canvas, with room for what hangs over its edges.
QRectF viewAround(const QSizeF& canvas);

/// Where the canvas lies in that viewport afterwards.
QRectF canvasInView(const QSizeF& canvas);

/// Replaces every element of the loaded page that has a supported filter or a 3D transform by a picture of itself.
/// Gives the scripts that made the changes, so that another view of the same page can make them without drawing.
QCoro::Task<QStringList> flatten(Slot& slot, QSizeF canvas);

/// Readies the loaded page for flattening, and gives what `flatten` will find in it.
QCoro::Task<QJsonArray> open(Slot& slot);

/// Flattens the page that `open` readied as `steps`, which `flatten` gave for the same page, do.
QCoro::Task<> replay(Slot& slot, QStringList steps);

} // namespace Effects
