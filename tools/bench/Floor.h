#pragma once

#include "Timing.h"
#include "Workbench.h"

/// The unit of the targets: the engine's least work for the picture of the set's first page. One warm view with the
/// renderer's settings, the page's final HTML already in memory, one load, one capture at full size and one PNG
/// encoding as the product encodes; no host page, no script, no marker and no pool.
///
/// Each run begins on an empty view, which is not counted, so that it cannot take the picture of the run before for its
/// own. As a page shows its text and pictures some frames after it has loaded, the capture waits until a few points
/// of the view show what the product's picture of the page shows there, and the picture then looks as the bare view's
/// own finished picture does at nearly every point of a grid.
QCoro::Task<Measured> floorOf(Workbench& bench, Workbench::Set set);
