import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A tinted strip above the gallery, there while it has a `text`. Its children are its actions.
Rectangle {
    id: banner

    property string text
    property alias systemImage: icon.name
    property color tint
    default property alias actions: row.data

    Layout.fillWidth: true
    implicitHeight: Math.max(42, row.implicitHeight + 16)
    visible: text !== ""
    color: Qt.alpha(tint, 0.1)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    data: [
        RowLayout {
            id: row

            anchors { left: parent.left; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
            spacing: 8

            Icon {
                id: icon

                color: banner.tint
            }

            Caption {
                text: banner.text
                font: Typo.control
                color: Colors.primary
                maximumLineCount: 4
                elide: Text.ElideRight
            }
        },
        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    ]
}
