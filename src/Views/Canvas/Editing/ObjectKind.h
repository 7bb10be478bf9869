#pragma once

#include "Net/Style/KesmoLayer.h"
#include "State/Editor/CanvasSelection.h"

/// What an object on the canvas is, which decides its handles, its commands and its panel.
enum class ObjectKind { phone, title, textLayer, pictureLayer };

/// A layer that is not among `layers` counts as a picture.
inline ObjectKind kindOf(const CanvasSelection& object, QList<KesmoLayer> layers)
{
    if (!object.layerId())
        return object == CanvasSelection::phone() ? ObjectKind::phone : ObjectKind::title;
    const KesmoLayer* layer = findLayer(layers, object.id);
    return layer && layer->kind == KesmoLayer::Kind::text ? ObjectKind::textLayer : ObjectKind::pictureLayer;
}

inline bool isText(ObjectKind kind)
{
    return kind == ObjectKind::title || kind == ObjectKind::textLayer;
}

inline bool isLayer(ObjectKind kind)
{
    return kind == ObjectKind::textLayer || kind == ObjectKind::pictureLayer;
}
