import QtQuick
import Drovik.Design

// The button of dialogs and forms. `prominent` is for the default one, `destructive` for one that deletes.
GlassButton {
    property bool destructive: false

    implicitWidth: Math.max(72, implicitContentWidth + leftPadding + rightPadding)
    radius: 8
    foreground: prominent ? Colors.accentText : destructive ? Colors.danger : Colors.primary
    fill: !prominent ? Colors.control : destructive ? Colors.danger : Colors.accent
}
