import QtQuick
import Drovik.Design

// A button for a side action.
PlainButton {
    property bool destructive: false

    horizontalPadding: 8
    verticalPadding: 5
    spacing: 4
    iconSize: 10
    foreground: destructive ? Colors.danger : Colors.secondary
    fill: Colors.hairline
}
