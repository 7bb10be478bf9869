#pragma once

#include "Views/Common/ViewState.h"

/// Which of the toolbar's controls can be used, and what its buttons do in the current workspace.
class ToolbarState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canSwitchPreview READ canSwitchPreview NOTIFY changed)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY changed)
    Q_PROPERTY(bool canExport READ canExport NOTIFY changed)
    Q_PROPERTY(bool canRegenerate READ canRegenerate NOTIFY changed)
    Q_PROPERTY(bool canToggleInspector READ canToggleInspector NOTIFY changed)

public:
    bool canSwitchPreview() const;
    bool isExporting() const;
    bool canExport() const;
    bool canRegenerate() const;
    bool canToggleInspector() const;

    /// The page in the editor; the whole set in the gallery.
    Q_INVOKABLE void exportShown();
    Q_INVOKABLE void regenerate();

private:
    void start() override;
    bool inEditor() const;
};
