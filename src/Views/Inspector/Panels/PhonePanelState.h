#pragma once

#include "Views/Common/ViewState.h"

/// What the phone panel needs beside style fields.
class PhonePanelState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the 3D section is open; it stays so across launches.
    Q_PROPERTY(bool show3D READ show3D WRITE setShow3D NOTIFY changed)
    /// A built-in screen is drawn from its texts, and takes no screenshot.
    Q_PROPERTY(bool isBuiltin READ isBuiltin NOTIFY changed)

public:
    bool show3D() const;
    void setShow3D(bool isShown);
    bool isBuiltin() const;

private:
    void start() override;
};
