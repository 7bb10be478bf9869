import QtQuick
import Drovik.Design

// One of several options, of which one holds among siblings.
Toggle {
    id: radio

    autoExclusive: true

    Accessible.role: Accessible.RadioButton

    indicator: ButtonBackground {
        y: Math.round((radio.height - height) / 2)
        implicitWidth: 16
        implicitHeight: 16
        button: radio
        radius: 8
        color: radio.checked ? Colors.accentText : Colors.field
        border.width: radio.checked ? 5 : 1
        border.color: radio.checked ? Colors.accent : Colors.quaternary
    }
}
