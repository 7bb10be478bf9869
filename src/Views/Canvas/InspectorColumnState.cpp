/*
 * Derives the inspector's face and panel from the editor model and keeps no state of its own. A
 * change of selection takes a separate path from the other changes, because the view has to hear
 * of it both before and after the properties are announced.
 */
#include "Views/Canvas/InspectorColumnState.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "Views/Canvas/Editing/ObjectKind.h"

void InspectorColumnState::start()
{
    follow(app(), &AppModel::configChanged, &AppModel::activeSetChanged, &AppModel::activeLocaleChanged);
    follow(editor(), &EditorModel::inspectorModeChanged, &EditorModel::stylesChanged);
    connect(&editor(), &EditorModel::selectionChanged, this, &InspectorColumnState::followSelection);
}

void InspectorColumnState::followSelection()
{
    // The order matters: the old panel is told first, then the face and the properties change, and
    // only then is the new panel announced. Clearing the selection leaves the face as it was, so a
    // chat is not interrupted.
    emit panelOutdated();
    if (editor().selection())
        setShowsDesign(true);
    emit changed();
    emit panelReplaced();
}

bool InspectorColumnState::showsDesign() const
{
    return editor().inspectorMode() == InspectorMode::design;
}

void InspectorColumnState::setShowsDesign(bool shows)
{
    editor().setInspectorMode(shows ? InspectorMode::design : InspectorMode::chat);
}

bool InspectorColumnState::hasStyles() const
{
    return editor().styles().has_value();
}

bool InspectorColumnState::hasSeveralLanguages() const
{
    return app().activeSetLocales().size() > 1;
}

QString InspectorColumnState::panel() const
{
    const std::optional<CanvasSelection>& selection = editor().selection();
    if (!selection)
        return "page";
    // Tested before the kind, since the phone is not text either and would otherwise get the
    // "image" panel.
    if (selection == CanvasSelection::phone())
        return "phone";
    return isText(kindOf(*selection, editor().layers())) ? "text" : "image";
}

QString InspectorColumnState::layerId() const
{
    return editor().selection() ? editor().selection()->id : QString();
}

QStringList InspectorColumnState::suggestions()
{
    return {
        "Make this screenshot stand out more",
        "Write a shorter, punchier title",
        "Translate the title into every language",
        "Match the style across all pages",
    };
}
