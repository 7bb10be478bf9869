#pragma once

#include "Views/Canvas/Editing/ObjectKind.h"

#include <QKeyCombination>
#include <QPointF>

/// What the keys mean while the canvas has the keyboard.
namespace canvasKeys {

enum class Command { undo, redo, duplicate, deselect, remove, type, nudge };

/// Nothing for a key that the canvas leaves to the menus. `selected` is the kind of the selection, if there is one.
std::optional<Command> command(QKeyCombination keys, std::optional<ObjectKind> selected);

/// How far an arrow key moves the selection, in composite pixels; null for any other key.
QPointF nudge(QKeyCombination keys);

} // namespace canvasKeys
