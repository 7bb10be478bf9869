import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// The ground of a button, in all its states.
Rectangle {
    id: ground

    required property T.AbstractButton button

    radius: 6
    color: "transparent"
    border.color: "transparent"

    Rectangle {
        anchors.fill: parent
        radius: ground.radius
        color: Colors.primary
        opacity: !ground.button.enabled ? 0 : ground.button.down ? 0.13 : ground.button.hovered ? 0.06 : 0

        Behavior on opacity { Animate {} }
    }

    FocusRing {
        around: ground.radius
        visible: ground.button.visualFocus
    }
}
