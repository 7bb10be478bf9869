import QtQuick
import Drovik.Design

// A white symbol on a rounded square of the accent colour.
Rectangle {
    id: tile

    property alias symbol: icon.name

    implicitWidth: 64
    implicitHeight: 64
    radius: 16
    color: Colors.accent

    // A veil in the sheet's colour: the software scene graph leaves the round corners of a gradient jagged.
    Rectangle {
        anchors.fill: parent
        radius: tile.radius - 2

        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Colors.raised, 0) }
            GradientStop { position: 1; color: Qt.alpha(Colors.raised, 0.3) }
        }
    }

    Icon {
        id: icon

        anchors.centerIn: parent
        size: 28
        color: Colors.accentText
    }
}
