#pragma once

#include "Net/Style/KesmoLayer.h"

#include <QSizeF>

/// What a new layer looks like, and what a layer is called.
namespace layerRules {

KesmoLayer newText(const QString& text, const QString& color, QSizeF canvas);
KesmoLayer newPicture(const QString& asset, bool sticker, const std::optional<QString>& name, QSizeF canvas);
/// A little to the right of and below the layer, so that both can be seen.
KesmoLayer copyOf(KesmoLayer layer);

/// The layer's name, or else what it shows.
QString displayName(const KesmoLayer& layer);
/// "happy-cat.png" becomes "Happy-cat".
QString stickerName(const QString& file);

/// The emoji in the middle of a transparent square, as PNG; nothing when it cannot be drawn.
std::optional<QByteArray> renderEmoji(const QString& emoji, int side);

} // namespace layerRules
