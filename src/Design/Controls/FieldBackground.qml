import QtQuick
import Drovik.Design

// The ground of a place to type in.
Rectangle {
    id: ground

    property bool focused: false
    property bool hovered: false

    radius: 7
    color: Colors.field
    border.color: focused ? Colors.accent : hovered ? Colors.quaternary : Colors.outline

    FocusRing {
        anchors.margins: -2
        around: ground.radius - 1
        visible: ground.focused
        opacity: 0.5
    }
}
