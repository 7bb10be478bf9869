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

        GradientFill {
            anchors.fill: parent
            radius: 8
            horizontal: true
            colors: ["white", area.pureHue]
        }

        GradientFill {
            anchors.fill: parent
            radius: 8
            colors: ["transparent", "black"]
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

        GradientFill {
            anchors.fill: parent
            radius: 7
            horizontal: true
            colors: ["red", "yellow", "lime", "cyan", "blue", "magenta", "red"]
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
