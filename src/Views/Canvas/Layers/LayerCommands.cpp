/*
 * Passes each command on to the editor model, with a copy of the layer's id taken at the time of
 * the call.
 */
#include "Views/Canvas/Layers/LayerCommands.h"

#include "State/Editor/EditorModel.h"

void LayerCommands::rename(const QString& name)
{
    editor().renameLayer(target(), name);
}

void LayerCommands::duplicate()
{
    editor().duplicateLayer(target());
}

void LayerCommands::remove()
{
    editor().deleteLayer(target());
}

void LayerCommands::arrange(ArrangeMove move)
{
    editor().arrange(target(), move);
}
