#pragma once

#include "Net/Style/KesmoLayer.h"
#include "Net/TextFitReport.h"

/// The repairs of text layers. Each changes `layers` by what the report measured and gives one sentence per change.
namespace TextFit {

/// Pushes text layers back onto the canvas and raises them to a readable size.
QStringList keepOnCanvas(QList<KesmoLayer>& layers, const Report& report, QSizeF canvas);

/// Gives the fix's colour to the layer that it names, if there is one.
QStringList recolor(QList<KesmoLayer>& layers, const Report::ColorFix& fix);

/// Moves the text layers that overlap the title below it, where there is room.
QStringList moveBelowTitle(QList<KesmoLayer>& layers, const Report& report, QRectF title, QSizeF canvas);

} // namespace TextFit
