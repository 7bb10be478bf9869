import QtQuick
import Drovik.Design

// The column of the sidebar, which slides away and can be dragged wider or narrower at its edge.
Item {
    id: column

    default property alias content: panel.data
    property bool shown: true
    property real openWidth: 232
    property real openness: shown ? 1 : 0

    width: Math.round(openWidth * openness)
    visible: openness > 0

    Behavior on openness { Animate { motion: Motion.flow } }

    Rectangle {
        id: panel

        anchors.right: parent.right
        width: column.openWidth
        height: parent.height
        color: Colors.panel
    }

    Divider {
        anchors.right: parent.right
        height: parent.height
    }

    MouseArea {
        objectName: "sidebarEdge"
        anchors.horizontalCenter: parent.right
        width: 6
        height: parent.height
        cursorShape: Qt.SplitHCursor
        onPositionChanged: mouse => column.openWidth = Math.max(200, Math.min(300, mapToItem(column, mouse.x, 0).x))
    }
}
