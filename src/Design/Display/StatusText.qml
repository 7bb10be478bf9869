import QtQuick
import QtQuick.Layouts
import Drovik.Design

// One line on how the last action went. It keeps its height while it is empty.
Item {
    id: status

    property string text
    property bool isError: false
    property color color: isError ? Colors.danger : Colors.secondary

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: 14

    Behavior on color { AnimateColor {} }

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 4
        visible: status.text !== ""
        opacity: visible ? 1 : 0

        Behavior on opacity { Animate {} }

        Icon {
            name: status.isError ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
            size: 10
            color: status.color
        }

        Label {
            id: label

            Layout.fillWidth: true
            text: status.text
            font: Typo.caption
            color: status.color

            Tip { text: label.truncated ? status.text : "" }
        }
    }
}
