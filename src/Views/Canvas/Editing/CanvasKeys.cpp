/*
 * Decides which command a key press stands for, given the kind of the selected object. For an
 * arrow key the command only says that there is a move, and the distance comes from a second call
 * with the same keys.
 */
#include "Views/Canvas/Editing/CanvasKeys.h"

namespace canvasKeys {

namespace {

std::optional<Command> onlyIf(bool applies, Command command)
{
    return applies ? std::optional(command) : std::nullopt;
}

} // namespace

std::optional<Command> command(QKeyCombination keys, std::optional<ObjectKind> selected)
{
    const bool control = keys.keyboardModifiers().testFlag(Qt::ControlModifier);
    const bool shift = keys.keyboardModifiers().testFlag(Qt::ShiftModifier);
    // Tested before the selection, because undo and redo also work with nothing selected.
    if (control && keys.key() == Qt::Key_Z)
        return shift ? Command::redo : Command::undo;
    if (!selected)
        return std::nullopt;

    switch (keys.key()) {
    case Qt::Key_D:
        // With Shift it is the menu's switch of platform.
        return onlyIf(control && !shift && isLayer(*selected), Command::duplicate);
    case Qt::Key_Escape:
        return Command::deselect;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return onlyIf(isLayer(*selected), Command::remove);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return onlyIf(isText(*selected), Command::type);
    default:
        // A null point marks a key that is no arrow, so the arrows are listed in one place.
        return onlyIf(!nudge(keys).isNull(), Command::nudge);
    }
}

QPointF nudge(QKeyCombination keys)
{
    // The y axis points down: Shift+Up gives (0, -10), a plain Up (0, -1).
    const double step = keys.keyboardModifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (keys.key()) {
    case Qt::Key_Left:
        return {-step, 0};
    case Qt::Key_Right:
        return {step, 0};
    case Qt::Key_Up:
        return {0, -step};
    case Qt::Key_Down:
        return {0, step};
    default:
        return {};
    }
}

} // namespace canvasKeys
