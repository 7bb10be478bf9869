#pragma once

#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>

/// The canvas toolbar's commands. It also runs the image chooser, whether its button or the Insert menu asked for it.
class CanvasToolbarState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    Q_PROPERTY(bool isShowingStickers READ isShowingStickers WRITE setShowingStickers NOTIFY changed)

public:
    bool canUndo() const;
    bool canRedo() const;
    bool isShowingStickers() const;
    void setShowingStickers(bool isShowing);

    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void addText();
    Q_INVOKABLE void addImage();

private:
    void start() override;
    QCoro::Task<> importImage();
};
