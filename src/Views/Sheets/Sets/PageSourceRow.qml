import QtQuick
import QtQuick.Layouts
import Drovik.Design

// One place that a new page's screen can come from.
PlainButton {
    id: row

    property string detail
    property bool chosen: false

    Layout.fillWidth: true
    horizontalPadding: 12
    verticalPadding: 8
    radius: 10
    fill: Qt.alpha(Colors.accent, chosen ? 0.07 : 0)
    opacity: enabled ? 1 : 0.45

    Accessible.role: Accessible.RadioButton
    Accessible.checked: chosen

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            implicitWidth: 14
            implicitHeight: 14
            radius: 7
            color: row.chosen ? Colors.accentText : "transparent"
            border.width: row.chosen ? 4 : 1
            border.color: row.chosen ? Colors.accent : Colors.quaternary
        }

        Icon {
            Layout.preferredWidth: 16
            name: row.systemImage
            size: 11
            color: Colors.secondary
        }

        ColumnLayout {
            spacing: 1

            Label { text: row.text }
            Caption { text: row.detail; color: Colors.tertiary }
        }
    }
}
