import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The two ends of a gradient, with a handle under each that chooses it for editing: 0 the start, 1 the end.
ColumnLayout {
    id: stops

    property string from
    property string to
    property int selected

    signal chosen(int stop)

    spacing: 4

    GradientSwatch {
        Layout.fillWidth: true
        implicitHeight: 18
        radius: 6
        horizontal: true
        colors: [CssHex.color(stops.from, "black"), CssHex.color(stops.to, "white")]
    }

    RowLayout {
        Handle { tip: "Start colour"; hex: stops.from; current: stops.selected === 0; onClicked: stops.chosen(0) }
        Spacer {}
        Handle { tip: "End colour"; hex: stops.to; current: stops.selected === 1; onClicked: stops.chosen(1) }
    }

    component Handle: PlainButton {
        id: handle

        property string hex
        property bool current

        implicitWidth: 18
        implicitHeight: 18
        radius: 4

        Accessible.checked: current

        contentItem: Rectangle {
            radius: 4
            color: CssHex.color(handle.hex, "gray")
            border.width: handle.current ? 2.5 : 1.5
            border.color: handle.current ? Colors.accent : Qt.alpha("white", 0.8)

            Shadow {
                radius: 4
                blur: 3
                offset: 0.5
                color: Qt.alpha("black", 0.25)
            }
        }
    }
}
