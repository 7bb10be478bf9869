#pragma once

#include "Net/Style/KesmoLayer.h"

/// One row of a page's stacking order: a layer, or the phone that lies among them.
struct StackItem {
    /// Absent for the phone.
    std::optional<QString> layerId;

    static StackItem layer(const QString& id) { return {id}; }
    static StackItem phone() { return {}; }

    bool operator==(const StackItem&) const = default;
};

enum class ArrangeMove { forward, backward, toFront, toBack };

/// A page's layers and its phone as one stack, the rearmost first.
namespace layerStack {

QList<StackItem> of(const QList<KesmoLayer>& layers);

/// The layers that `items` names, in that order and on that side of the phone; nothing when it lacks the phone.
std::optional<QList<KesmoLayer>> ordered(QList<KesmoLayer> layers, const QList<StackItem>& items);

/// The stack after the move; nothing when the layer is not in it or would stay where it is.
std::optional<QList<StackItem>> arranged(QList<StackItem> items, const QString& id, ArrangeMove move);

} // namespace layerStack
