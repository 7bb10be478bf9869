#pragma once

#include "Local/Render/Flattening.h"
#include "Local/Render/SlotPool.h"
#include "Local/RenderStages.h"

#include <QImage>

#include <functional>
#include <memory>

/// A page cut into bands of rows, which several web views draw at once: each web process draws with only a few
/// threads, however many cores the machine has. Main thread only.
namespace bands {

/// Into how many bands at most a page is cut on a machine with so many processors, `busy` of which run other work:
/// each band takes a web process that loads and decodes the whole page and draws with a few threads, which only idle
/// processors give it without slowing the others. Such a band arrives last, and the page with it.
int mostFor(int processors, double busy);

/// As many as suit this machine now, by the load of the last minute.
int mostForThisMachine();

/// Whether the canvas, drawn at `scale`, is large enough to be worth the load of more than one web view.
bool isWorthSharing(QSizeF canvas, double scale);

/// Told, on the main thread, of a band's rows once they are drawn for good: the picture that the bands are drawn into,
/// the band's first row and its number of rows. The picture must not be copied before the drawing has ended.
using RowsDrawn = std::function<void(std::shared_ptr<const QImage> picture, int first, int count)>;

struct Drawing {
    QImage picture;
    RenderStages stages;
};

/// The canvas of a page with its effects flattened, at `scale`, each view drawing a band of it; a view for which no
/// band is left goes back at once. The first view flattens the page and hands the others the scripts that did it, so
/// that a tilted page is captured and flattened only once, and with the pictures in `flattened` where they stand in.
/// `rowsDrawn` hears of each band as it comes.
QCoro::Task<Drawing> draw(std::vector<SlotPool::Lease> views, QByteArray html, QSizeF canvas, double scale,
                          Effects::Flattened* flattened = nullptr, RowsDrawn rowsDrawn = {});

} // namespace bands
