import QtQuick
import Drovik.Design

// Says that something is under way. It only turns while it can be seen, so a hidden one costs nothing.
Item {
    id: spinner

    property real size: 14
    property alias color: arc.color
    readonly property bool running: visible && Window.visibility !== Window.Hidden

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Animation
    Accessible.name: "Working"

    Icon {
        id: arc

        anchors.fill: parent
        name: "progress.indicator"
        color: Colors.secondary
        weight: spinner.size > 20 ? 2 : 2.6

        NumberAnimation on turn {
            running: spinner.running
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
