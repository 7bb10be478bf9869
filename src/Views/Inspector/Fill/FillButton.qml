import QtQuick
import Drovik.Design

// A symbol in the fill popover, which is marked while it is the `current` choice.
PlainButton {
    property bool current: false
    property color restingFill: Qt.alpha(Colors.primary, 0.06)
    property color restingForeground: Colors.primary

    implicitWidth: 30
    implicitHeight: 24
    fill: current ? Colors.accent : restingFill
    foreground: current ? Colors.accentText : restingForeground

    Accessible.checked: current
}
