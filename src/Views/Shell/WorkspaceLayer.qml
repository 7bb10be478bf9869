import QtQuick
import Drovik.Design

// Holds a workspace. While it is not `current` it keeps its state, but takes no clicks or keys and is not drawn.
FocusScope {
    required property bool current

    anchors.fill: parent
    z: current ? 1 : 0
    opacity: current ? 1 : 0
    visible: current || opacity > 0
    enabled: current
    focus: current

    Behavior on opacity { Animate { motion: Motion.workspace } }
}
