import QtQuick
import Drovik.Design

// A button that is only an icon. Its `tip` is also its accessible name.
PlainButton {
    // Shows that what the button stands for is on.
    property bool active: checked

    implicitWidth: 28
    implicitHeight: implicitWidth
    radius: 7
    iconSize: 13
    foreground: active ? Colors.accent : Colors.secondary
    fill: Qt.alpha(Colors.accent, active ? 0.16 : 0)
}
