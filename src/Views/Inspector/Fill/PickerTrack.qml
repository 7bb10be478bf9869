import QtQuick
import Drovik.Design

// A surface of the colour picker with a round thumb. It reports where the pointer or the arrow keys put the thumb, as
// shares of its width and height.
MouseArea {
    id: track

    property point thumb
    property real radius
    // Keeps the thumb inside the ends; otherwise it is cut off at the edges.
    property bool thumbStaysInside: false
    property color thumbColor: "transparent"
    default property alias layers: ground.data

    signal moved(real x, real y)

    function nudge(dx, dy) {
        moved(thumb.x + dx / 100, thumb.y + dy / 100);
    }

    activeFocusOnTab: true
    preventStealing: true
    onPressed: mouse => {
        // From the hex field, which would keep Undo to itself.
        parent.forceActiveFocus();
        moved(mouse.x / width, mouse.y / height);
    }
    onPositionChanged: mouse => moved(mouse.x / width, mouse.y / height)

    Accessible.role: Accessible.Slider
    Keys.onLeftPressed: nudge(-1, 0)
    Keys.onRightPressed: nudge(1, 0)
    Keys.onUpPressed: nudge(0, -1)
    Keys.onDownPressed: nudge(0, 1)

    Item {
        id: ground

        anchors.fill: parent
    }

    Item {
        anchors.fill: parent
        clip: !track.thumbStaysInside

        Rectangle {
            x: track.thumbStaysInside ? track.thumb.x * (track.width - width) : track.thumb.x * track.width - 7
            y: track.thumb.y * track.height - 7
            width: 14
            height: 14
            radius: 7
            color: track.thumbColor
            border { width: 2; color: "white" }

            Rectangle {
                anchors { fill: parent; margins: -1 }
                radius: 8
                color: "transparent"
                border.color: Qt.alpha("black", 0.35)
            }
        }
    }

    FocusRing {
        around: track.radius
        visible: track.activeFocus
    }
}
