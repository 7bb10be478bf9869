/*
 * Forwards the toolbar's commands to the editor model and carries out the image import. The
 * model's importing flag is the trigger: `addImage` only sets it, and the connection made in
 * `start` answers by running `importImage`.
 */
#include "Views/Canvas/CanvasToolbarState.h"

#include "State/Editor/EditorModel.h"
#include "State/FileDialogs.h"
#include "Support/Files.h"

#include <QFileInfo>

void CanvasToolbarState::start()
{
    // Undo and redo depend on the history, the sticker switch on its own signal.
    follow(editor(), &EditorModel::historyChanged, &EditorModel::isShowingStickersChanged);
    connect(&editor(), &EditorModel::isImportingImageChanged, this, [this] {
        // The signal also comes when the flag is cleared, which must not open the chooser again.
        if (editor().isImportingImage())
            importImage();
    });
}

bool CanvasToolbarState::canUndo() const
{
    return !editor().undoStack().isEmpty();
}

bool CanvasToolbarState::canRedo() const
{
    return !editor().redoStack().isEmpty();
}

bool CanvasToolbarState::isShowingStickers() const
{
    return editor().isShowingStickers();
}

void CanvasToolbarState::setShowingStickers(bool isShowing)
{
    editor().setShowingStickers(isShowing);
}

void CanvasToolbarState::undo()
{
    editor().undo();
}

void CanvasToolbarState::redo()
{
    editor().redo();
}

void CanvasToolbarState::addText()
{
    editor().addTextLayer();
}

void CanvasToolbarState::addImage()
{
    editor().setImportingImage(true);
}

QCoro::Task<> CanvasToolbarState::importImage()
{
    // The import waits on the model, not on this view: once started it runs to its end.
    EditorModel& model = editor();
    const std::optional<QString> path = co_await whileAlive(&model, services().dialogs.choosePicture("Add Image"));
    // Cleared before the path is looked at, so that a cancelled dialog also resets the flag and
    // the next request counts as a change.
    model.setImportingImage(false);
    if (!path)
        co_return;
    // The file is read in the background, and the lambda holds its own copy of the path. The
    // picture is named after the file without its last extension: "a.b.png" gives "a.b".
    if (const auto data = co_await whileAlive(&model, inBackground([path] { return files::read(*path); })))
        co_await model.addPicture(*data, false, QFileInfo(*path).completeBaseName());
}
