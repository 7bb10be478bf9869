import QtQuick
import QtQuick.Layouts
import Drovik.Design

// The platforms and appearances that the app was found to have. Hidden when the tool did not tell.
ColumnLayout {
    id: summary

    required property var support

    component Chip: Row {
        id: chip

        property string text
        property bool found
        readonly property color color: found ? Colors.primary : Colors.tertiary

        spacing: 4

        Accessible.role: Accessible.CheckBox
        Accessible.name: text
        Accessible.checked: found
        Accessible.readOnly: true

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.found ? "checkmark.circle.fill" : "xmark.circle"
            size: 10
            color: chip.color
        }

        Label {
            text: chip.text
            font: Typo.caption
            color: chip.color
            Accessible.ignored: true
        }
    }

    visible: support.evidence !== undefined
    spacing: 4

    Row {
        spacing: 14

        Label {
            text: "Found in the app:"
            font: Typo.caption
            color: Colors.secondary
        }

        Chip { text: "iPhone"; found: summary.support.ios === true }
        Chip { text: "Android"; found: summary.support.android === true }
        Chip { text: "Light"; found: summary.support.light === true }
        Chip { text: "Dark"; found: summary.support.dark === true }
    }

    Caption {
        visible: text !== ""
        text: summary.support.evidence ?? ""
        color: Colors.tertiary
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
