import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A spinner above one line that says what a step waits for.
ColumnLayout {
    property alias text: line.text
    property alias size: spinner.size

    spacing: 12

    Spinner {
        id: spinner

        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 30
        size: 18
    }

    Label {
        id: line

        Layout.fillWidth: true
        font: Typo.caption
        color: Colors.secondary
        elide: Text.ElideMiddle
        horizontalAlignment: Text.AlignHCenter
    }
}
