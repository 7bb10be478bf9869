import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Why the whole job failed, and the way to start it again.
ColumnLayout {
    id: block

    required property GenerateFlow flow

    visible: flow.hasFailed
    spacing: 12

    Icon {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 20
        name: "exclamationmark.triangle"
        size: 24
        color: Colors.danger
    }

    Caption {
        text: block.flow.failure
        horizontalAlignment: Text.AlignHCenter
    }

    QuietButton {
        Layout.alignment: Qt.AlignHCenter
        text: "Try Again"
        systemImage: "arrow.clockwise"
        onClicked: block.flow.retry()
    }
}
