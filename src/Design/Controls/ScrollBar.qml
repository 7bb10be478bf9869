import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// A slim bar over the edge of what scrolls: `ListView { ScrollBar.vertical: ScrollBar {} }`.
T.ScrollBar {
    id: bar

    implicitWidth: 11
    implicitHeight: 11
    padding: hovered || pressed ? 2 : 3
    minimumSize: 0.06
    hoverEnabled: true
    visible: policy !== T.ScrollBar.AlwaysOff && size > 0 && size < 0.999

    contentItem: Rectangle {
        radius: 4
        color: Colors.primary
        opacity: bar.pressed ? 0.5 : bar.hovered || bar.active ? 0.36 : 0.16

        Behavior on opacity { Animate {} }
    }
}
