import QtQuick
import Drovik.Design

// The main kind of button. `prominent` marks the one action that a place leads to.
PlainButton {
    property bool prominent: false

    horizontalPadding: 12
    verticalPadding: 7
    radius: 10
    foreground: prominent ? Colors.accentText : Colors.primary
    fill: prominent ? Colors.accent : Colors.control
    borderColor: prominent ? "transparent" : Colors.outline
}
