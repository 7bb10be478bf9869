import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A floating capsule that holds a row of buttons.
Surface {
    id: bar

    default property alias buttons: row.data
    property alias spacing: row.spacing
    property real horizontalPadding: 4
    property real verticalPadding: 3

    implicitWidth: Math.ceil(row.implicitWidth) + 2 * horizontalPadding
    implicitHeight: row.implicitHeight + 2 * verticalPadding
    radius: height / 2
    elevation: 10

    // A click or a hover between the buttons does not reach the page beneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.ArrowCursor
    }

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 2
    }
}
