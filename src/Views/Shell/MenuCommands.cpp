/*
 * Carries out menu commands by passing them to the app model, the editor or the item with keyboard
 * focus, and keeps no state of its own. Signals from the model and the editor make the view read
 * titles and availability again. Duplicating, deleting and arranging go through `selectedLayer`,
 * so they do nothing outside the editor or without a selected layer.
 */
#include "Views/Shell/MenuCommands.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

QObject* textBeingEdited()
{
    QObject* const focus = QGuiApplication::focusObject();
    // Comparing class names as strings recognises Qt Quick's text items without its private
    // headers, and `inherits` accepts types derived from them too.
    const bool isText = focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
    // A read-only text can have the focus but takes no typing, so undo then belongs to the page.
    return isText && !focus->property("readOnly").toBool() ? focus : nullptr;
}

/// Null when undo and redo are for the page, also in a field that says it has no use for them.
QObject* textToUndoIn()
{
    QObject* const text = textBeingEdited();
    // An item without this property returns an invalid variant, which reads as false, so ordinary
    // fields keep undo for themselves.
    return text && !text->property("leavesUndoToPage").toBool() ? text : nullptr;
}

} // namespace

void MenuCommands::start()
{
    follow(app(), &AppModel::workspaceChanged, &AppModel::activeSetChanged, &AppModel::activePageChanged,
           &AppModel::osChanged, &AppModel::themeChanged);
    follow(editor(), &EditorModel::selectionChanged);
}

bool MenuCommands::inEditor() const
{
    return app().workspace() == Workspace::editor && app().activePage() && !app().isShowingAppStore();
}

bool MenuCommands::hasSelection() const
{
    return inEditor() && editor().selection();
}

std::optional<QString> MenuCommands::selectedLayer() const
{
    // `hasSelection` has to come first, as it ensures that there is a selection to dereference.
    return hasSelection() ? editor().selection()->layerId() : std::nullopt;
}

QString MenuCommands::switchOsTitle() const
{
    return "Switch to " + displayName(other(app().os()));
}

QString MenuCommands::switchThemeTitle() const
{
    return "Switch to " + displayName(other(app().theme()));
}

void MenuCommands::newSet()
{
    app().setCreatingSet(true);
}

void MenuCommands::switchOs()
{
    app().setOs(other(app().os()));
}

void MenuCommands::switchTheme()
{
    app().setTheme(other(app().theme()));
}

void MenuCommands::undo()
{
    // The method is invoked by name because the text is known only as a `QObject`.
    if (QObject* const text = textToUndoIn())
        QMetaObject::invokeMethod(text, "undo");
    else
        editor().undo();
}

void MenuCommands::redo()
{
    if (QObject* const text = textToUndoIn())
        QMetaObject::invokeMethod(text, "redo");
    else
        editor().redo();
}

void MenuCommands::pressKeys(const QString& keys)
{
    // Only the first combination is used: "Ctrl+C" becomes a press and a release of C with Control
    // held, and anything after a comma is ignored.
    const QKeyCombination combination = QKeySequence(keys)[0];
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, combination.key(), combination.keyboardModifiers());
        // The focus is looked up anew for each event, since handling the press may move it or
        // destroy the item that had it.
        if (QObject* const focus = QGuiApplication::focusObject())
            QCoreApplication::sendEvent(focus, &event);
    }
}

void MenuCommands::duplicateLayer()
{
    if (const auto id = selectedLayer())
        editor().duplicateLayer(*id);
}

void MenuCommands::deleteLayer()
{
    if (const auto id = selectedLayer())
        editor().deleteLayer(*id);
}

void MenuCommands::arrange(ArrangeMove move)
{
    if (const auto id = selectedLayer())
        editor().arrange(*id, move);
}

void MenuCommands::deselect()
{
    editor().setSelection(std::nullopt);
}

void MenuCommands::insertText()
{
    editor().addTextLayer();
}

void MenuCommands::insertSticker()
{
    editor().setShowingStickers(true);
}

void MenuCommands::insertImage()
{
    editor().setImportingImage(true);
}
