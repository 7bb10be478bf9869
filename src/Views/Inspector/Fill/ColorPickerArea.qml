import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Edits the colour that its host holds in `hex`, and reports each change as "#RRGGBB".
ColumnLayout {
    id: area

    property alias hex: picker.hex
    readonly property color pureHue: Qt.hsva(picker.hue, 1, 1, 1)

    signal edited(string colour)

    function restart() {
        picker.restart();
    }

    spacing: 8

    ColorPickerState {
        id: picker

        onEdited: colour => area.edited(colour)
    }

    PickerTrack {
        objectName: "shades"
        Layout.fillWidth: true
        implicitHeight: 150
        radius: 8
        thumb: Qt.point(picker.saturation, 1 - picker.brightness)
        onMoved: (x, y) => picker.dragSquare(x, y)

        Accessible.name: "Saturation and brightness"

        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: area.pureHue }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: "black" }
            }
        }
    }

    PickerTrack {
        objectName: "hues"
        Layout.fillWidth: true
        implicitHeight: 14
        radius: 7
        thumb: Qt.point(picker.hue, 0.5)
        thumbStaysInside: true
        thumbColor: area.pureHue
        onMoved: x => picker.dragHue(x)

        Accessible.name: "Hue"

        Rectangle {
            anchors.fill: parent
            radius: 7
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0 / 6; color: "#ff0000" }
                GradientStop { position: 1 / 6; color: "#ffff00" }
                GradientStop { position: 2 / 6; color: "#00ff00" }
                GradientStop { position: 3 / 6; color: "#00ffff" }
                GradientStop { position: 4 / 6; color: "#0000ff" }
                GradientStop { position: 5 / 6; color: "#ff00ff" }
                GradientStop { position: 6 / 6; color: "#ff0000" }
            }
        }
    }

    RowLayout {
        spacing: 4

        Label {
            text: "#"
            font: Typo.caption
            color: Colors.tertiary
        }

        TextField {
            Layout.fillWidth: true
            placeholderText: "Hex"
            font: Typo.mono
            text: picker.hexText
            onTextEdited: picker.typeHex(text)
            onAccepted: picker.applyHex()
        }

        IconButton {
            implicitWidth: 24
            implicitHeight: 22
            systemImage: "eyedropper"
            tip: "Pick a colour from anywhere on screen"
            onClicked: picker.sampleScreen()
        }
    }
}
