import QtQuick
import Drovik.Design
import Drovik.Views

// A page of the set, which offers its two actions under the pointer and while it has the keyboard.
ScreenshotTile {
    id: cell

    property bool showsActions: false
    readonly property bool hasKeyboard: activeFocus || actions.activeFocus

    signal editRequested
    signal exportRequested
    // The pointer has moved sideways by this much since the last time, with the button held.
    signal dragged(real distance)
    signal dropped
    signal dragCanceled

    down: grip.pressed && !isLifted

    // Takes the pointer from the button, which would stay pressed after a drag, and keeps it from the lists around.
    MouseArea {
        id: grip

        // In the scene, because the cell moves with the drag.
        property real lastX

        anchors.fill: parent
        preventStealing: true
        cursorShape: cell.isLifted ? Qt.ClosedHandCursor : Qt.ArrowCursor
        onPressed: mouse => lastX = mapToItem(null, mouse.x, mouse.y).x
        onPositionChanged: mouse => {
            const distance = mapToItem(null, mouse.x, mouse.y).x - lastX;
            if (cell.isLifted || Math.abs(distance) >= drag.threshold) {
                lastX += distance;
                cell.dragged(distance);
            }
        }
        onReleased: {
            if (cell.isLifted)
                cell.dropped();
            else if (containsMouse)
                cell.clicked();
        }
        onCanceled: cell.dragCanceled()
    }

    Loader {
        id: actions

        anchors { horizontalCenter: parent.horizontalCenter; bottom: cell.picture.bottom; bottomMargin: 10 }
        opacity: cell.showsActions ? 1 : 0
        active: cell.showsActions || opacity > 0

        Behavior on opacity { Animate {} }

        sourceComponent: Surface {
            implicitWidth: buttons.width + 6
            implicitHeight: buttons.height + 6
            radius: 10
            elevation: 8

            Row {
                id: buttons

                anchors.centerIn: parent
                spacing: 2

                PlainButton {
                    height: 26
                    horizontalPadding: 9
                    radius: 7
                    text: "Edit"
                    systemImage: "pencil"
                    onClicked: cell.editRequested()
                }

                IconButton {
                    implicitWidth: 26
                    iconSize: 12
                    foreground: Colors.primary
                    systemImage: "square.and.arrow.down"
                    tip: "Export this page as PNG"
                    onClicked: cell.exportRequested()
                }
            }
        }
    }
}
