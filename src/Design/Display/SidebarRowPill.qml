import QtQuick
import Drovik.Design

// The rounded ground of a selected or hovered row in the sidebar.
Item {
    property alias fill: pill.color

    Rectangle {
        id: pill

        anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 1; bottomMargin: 1 }
        radius: 6

        Behavior on color { AnimateColor {} }
    }
}
