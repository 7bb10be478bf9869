#pragma once

#include "Local/Render/SlotPool.h"
#include "Local/RenderStages.h"

#include <QImage>

/// A page cut into bands of rows, which several web views draw at once: each web process draws with only a few
/// threads, however many cores the machine has. Main thread only.
namespace bands {

/// The first row of a band and its number of rows.
using Rows = std::pair<int, int>;

/// Into how many bands at most a page is cut on a machine with so many processors.
int mostFor(int processors);

/// Whether the canvas, drawn at `scale`, is large enough to be worth the load of more than one web view.
bool isWorthSharing(QSizeF canvas, double scale);

/// The rows of a picture `height` pixels high at `scale`, as `count` bands or fewer. Each cut is at a whole CSS
/// pixel, where the engine's tiles meet, so that none is drawn twice.
QList<Rows> rowsOf(int height, int count, int scale);

struct Drawing {
    QImage picture;
    RenderStages stages;
};

/// The canvas of a page with its effects flattened, at `scale`, drawn by a band for each slot. The first slot flattens
/// the page and hands the others the scripts that did it, so that a tilted page is drawn and flattened only once.
QCoro::Task<Drawing> draw(std::vector<SlotPool::Lease> views, QByteArray html, QSizeF canvas, double scale);

} // namespace bands
