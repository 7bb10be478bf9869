import QtQuick
import Drovik.Design

// Marks its parent as the place where the keyboard is.
Rectangle {
    // The parent's corner radius.
    property real around: 0

    anchors.fill: parent
    anchors.margins: -3
    radius: around + 3
    color: "transparent"
    border.width: 2
    border.color: Qt.alpha(Colors.accent, 0.55)
}
