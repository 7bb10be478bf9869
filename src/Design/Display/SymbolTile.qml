import QtQuick
import Drovik.Design

// A white symbol on a rounded square of the accent colour.
Rectangle {
    property alias symbol: icon.name

    implicitWidth: 64
    implicitHeight: 64
    radius: 16

    gradient: Gradient {
        GradientStop { position: 0; color: Colors.accent }
        GradientStop { position: 1; color: Qt.alpha(Colors.accent, 0.7) }
    }

    Icon {
        id: icon

        anchors.centerIn: parent
        size: 28
        color: Colors.accentText
    }
}
