import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A floating note on work in progress. It drops in from above while `shown`.
Surface {
    id: pill

    property alias text: label.text
    property bool shown: true

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    radius: height / 2
    elevation: 10
    opacity: shown ? 1 : 0
    visible: opacity > 0
    transform: Translate { y: (pill.opacity - 1) * pill.height }

    Behavior on opacity { Animate { motion: Motion.arrive } }

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Spinner { size: 12 }

        Label {
            id: label

            font: Typo.control
            color: Colors.secondary
        }
    }
}
