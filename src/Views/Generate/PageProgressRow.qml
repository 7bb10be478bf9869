import QtQuick
import QtQuick.Layouts
import Drovik.Design

// One screen that is being made, and its state.
FormRow {
    id: row

    required property var entry

    objectName: "progress:" + entry.id
    contentSpacing: 10

    Item {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 8
        implicitWidth: 18
        implicitHeight: 18

        Spinner {
            anchors.centerIn: parent
            visible: row.entry.isWorking
            size: 16
        }

        ChoiceMark {
            anchors.centerIn: parent
            visible: !row.entry.isWorking && !row.entry.hasFailed
            size: 13
            chosen: row.entry.isDone
        }

        Icon {
            anchors.centerIn: parent
            visible: row.entry.hasFailed
            name: "exclamationmark.circle.fill"
            size: 13
            color: Colors.danger
        }
    }

    ColumnLayout {
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: row.entry.name
            font: Typo.font(13, Font.Medium)
        }

        Caption {
            objectName: "state"
            text: row.entry.text
            color: row.entry.hasFailed ? Colors.danger : Colors.secondary
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
