/*
 * Translates between layers that each carry a flag for their side of the phone and a single list
 * in which the phone is a row. `of` gives the rows, `arranged` moves one of them, and `ordered`
 * turns the rows back into layers with their flags set.
 */
#include "State/Editor/LayerStack.h"

namespace layerStack {

namespace {

// Stops at both ends, so a layer already there gets its own index back, which `arranged` treats as
// no move.
qsizetype destination(ArrangeMove move, qsizetype from, qsizetype last)
{
    switch (move) {
    case ArrangeMove::forward:
        return std::min(from + 1, last);
    case ArrangeMove::backward:
        return std::max<qsizetype>(from - 1, 0);
    case ArrangeMove::toFront:
        return last;
    case ArrangeMove::toBack:
        return 0;
    }
    Q_UNREACHABLE();
}

} // namespace

QList<StackItem> of(const QList<KesmoLayer>& layers)
{
    QList<StackItem> behind;
    QList<StackItem> inFront;
    for (const KesmoLayer& layer : layers)
        (layer.front ? inFront : behind).append(StackItem::layer(layer.id));
    return behind << StackItem::phone() << inFront;
}

std::optional<QList<KesmoLayer>> ordered(QList<KesmoLayer> layers, const QList<StackItem>& items)
{
    QList<KesmoLayer> result;
    bool isPastPhone = false;
    for (const StackItem& item : items) {
        if (!item.layerId) {
            isPastPhone = true;
        } else if (KesmoLayer* layer = findLayer(layers, *item.layerId)) {
            // Set while the layer is still in the list, because taking it out invalidates the
            // pointer. Layers that no item names are dropped from the result.
            layer->front = isPastPhone;
            // Taken out, so that two layers with one id both survive.
            result.append(layers.takeAt(layer - layers.constData()));
        }
    }
    return isPastPhone ? std::optional(result) : std::nullopt;
}

std::optional<QList<StackItem>> arranged(QList<StackItem> items, const QString& id, ArrangeMove move)
{
    const qsizetype from = items.indexOf(StackItem::layer(id));
    const qsizetype to = destination(move, from, items.size() - 1);
    if (from < 0 || to == from)
        return std::nullopt;
    // The phone counts as a row: moving A forward in A, phone, B gives phone, A, B, and `ordered`
    // then puts A in front.
    items.move(from, to);
    return items;
}

} // namespace layerStack
