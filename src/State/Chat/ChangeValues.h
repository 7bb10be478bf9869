#pragma once

#include "State/Editor/EditorModel.h"

/// Reads the values of a change that an AI tool wrote. One of the wrong kind counts as not given.
namespace ChatChanges {

/// The style fields that `set` changes: null resets one, and `layers` is left to the layer operations.
EditorModel::StyleChanges styleChanges(const QJsonObject& set);

/// Takes `x`, `y`, `w` and `front`, which every operation on a layer may give.
void readPlacement(KesmoLayer& layer, const QJsonObject& values);
/// Takes `size` and `color`.
void readLettering(KesmoLayer& layer, const QJsonObject& values);

} // namespace ChatChanges
