#pragma once

#include "Net/Platform.h"
#include "Net/Style/KesmoLayer.h"
#include "Net/Style/KesmoStyle.h"
#include "State/Generation/Replies/ScreenResult.h"
#include "State/Generation/StyleDirection.h"

/// Where things go on a generated page. `page` is its place in the set: odd pages mirror even ones.
namespace StyleLayout {

/// A layer's centre and width in composite pixels, and its rotation.
struct Slot {
    double x = 0;
    double y = 0;
    double w = 0;
    double rotate = 0;

    bool operator==(const Slot&) const = default;
};

inline constexpr qsizetype mostStickers = 5;

/// Up to `mostStickers` places, alternating between the left and the right edge from top to bottom.
QList<Slot> stickers(qsizetype count, int page, QSize canvas);

KesmoLayer stickerLayer(const QString& asset, const QString& path, const Slot& slot);

/// Each is placed by the rule of its role, and named after it.
QList<KesmoLayer> madeLayers(const QList<MadeLayer>& made, int page, QSize canvas);

/// Whether the layer shows a part of the app, which an update redraws.
bool isComponent(const KesmoLayer& layer);

/// Sets the phone's size and place, and for bold text the title's size.
void applyDirection(KesmoStyle& style, StyleDirection direction, int page);

} // namespace StyleLayout
