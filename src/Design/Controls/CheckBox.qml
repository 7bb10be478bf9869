import QtQuick
import Drovik.Design

// An option that is on or off. Act on `toggled`, which only the user causes.
Toggle {
    id: box

    indicator: ButtonBackground {
        y: Math.round((box.height - height) / 2)
        implicitWidth: 16
        implicitHeight: 16
        button: box
        radius: 4.5
        color: box.checked ? Colors.accent : Colors.field
        border.color: box.checked ? Colors.accent : Colors.quaternary

        Icon {
            anchors.centerIn: parent
            visible: box.checked
            name: "checkmark"
            size: 10
            weight: 3.4
            color: Colors.accentText
        }
    }
}
