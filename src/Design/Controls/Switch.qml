import QtQuick
import Drovik.Design

// A setting that takes effect at once. Act on `toggled`, which only the user causes.
Toggle {
    id: control

    indicator: ButtonBackground {
        y: Math.round((control.height - height) / 2)
        implicitWidth: 30
        implicitHeight: 18
        button: control
        radius: 9
        color: control.checked ? Colors.accent : Qt.alpha(Colors.primary, 0.2)

        Behavior on color { AnimateColor {} }

        Rectangle {
            x: control.checked ? 14 : 2
            y: 2
            width: 14
            height: 14
            radius: 7
            color: "white"

            Behavior on x { Animate {} }
        }
    }
}
