#pragma once

#include "State/Editor/LayerStack.h"
#include "Views/Common/ViewState.h"

/// What the context bar and the layers list can do to one layer.
class LayerCommands : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString layerId MEMBER m_layerId NOTIFY changed)

public:
    Q_INVOKABLE void rename(const QString& name);
    Q_INVOKABLE void duplicate();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void bringToFront() { arrange(ArrangeMove::toFront); }
    Q_INVOKABLE void bringForward() { arrange(ArrangeMove::forward); }
    Q_INVOKABLE void sendBackward() { arrange(ArrangeMove::backward); }
    Q_INVOKABLE void sendToBack() { arrange(ArrangeMove::toBack); }

private:
    void arrange(ArrangeMove move);
    /// A copy, because a command that changes the selection can change `layerId` while it runs.
    QString target() const { return m_layerId; }

    QString m_layerId;
};
