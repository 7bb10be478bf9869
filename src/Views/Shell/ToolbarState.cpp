/*
 * Decides which toolbar actions are possible and sends an export to the workspace that is shown:
 * the editor for a PNG, the gallery for a zip. The same test of the workspace picks whose progress
 * counts as exporting, so the action and its state stay together.
 */
#include "Views/Shell/ToolbarState.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "State/Library/GalleryModel.h"

void ToolbarState::start()
{
    follow(app(), &AppModel::connectionChanged, &AppModel::workspaceChanged, &AppModel::activeSetChanged,
           &AppModel::activePageChanged, &AppModel::configChanged);
    follow(editor(), &EditorModel::isDownloadingChanged);
    follow(services().gallery, &GalleryModel::exportingChanged, &GalleryModel::regeneratingChanged);
}

bool ToolbarState::inEditor() const
{
    return app().workspace() == Workspace::editor;
}

bool ToolbarState::canSwitchPreview() const
{
    return app().connection().isOnline() && !app().isShowingAppStore();
}

bool ToolbarState::isExporting() const
{
    return inEditor() ? editor().isDownloading() : services().gallery.exporting().has_value();
}

bool ToolbarState::canExport() const
{
    // An export under way in the shown workspace blocks the next one there.
    if (app().isShowingAppStore() || isExporting())
        return false;
    // The editor needs only an active page, while the gallery needs the connection and a set that
    // the library has.
    return inEditor() ? app().activePage().has_value() : app().connection().isOnline() && app().activeSetSummary();
}

bool ToolbarState::canRegenerate() const
{
    // Without a set there is nothing to render again.
    return canSwitchPreview() && app().activeSetSummary() && !services().gallery.regenerating();
}

bool ToolbarState::canToggleInspector() const
{
    return !app().isShowingAppStore();
}

void ToolbarState::exportShown()
{
    if (inEditor())
        editor().downloadPNG();
    else
        services().gallery.exportZip(std::nullopt);
}

void ToolbarState::regenerate()
{
    services().gallery.regenerate();
}
