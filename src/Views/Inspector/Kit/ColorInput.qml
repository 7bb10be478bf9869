import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// A colour, with the picker in a popover.
FieldRow {
    id: row

    PlainButton {
        id: button

        objectName: "colour"
        Layout.fillWidth: true
        implicitHeight: Field.height
        horizontalPadding: 5
        radius: 7
        fill: Colors.control
        borderColor: popover.visible ? Colors.accent : Colors.outline
        text: row.field.value.replace("#", "").toUpperCase()
        onClicked: popover.toggle()
        onVisibleChanged: if (!visible) popover.close()

        Accessible.description: row.label

        contentItem: RowLayout {
            spacing: 8

            Rectangle {
                implicitWidth: 26
                implicitHeight: 16
                radius: 4
                color: CssHex.color(row.field.value, "black")
                border.color: Colors.outline
            }

            Label {
                Layout.fillWidth: true
                text: button.text
                font: Typo.mono
                Accessible.ignored: true
            }
        }

        Popover {
            id: popover

            width: 240
            edge: Qt.LeftEdge

            Loader {
                Layout.fillWidth: true
                active: popover.visible

                sourceComponent: ColorPickerArea {
                    hex: row.field.value
                    onEdited: colour => row.field.adjust(colour)
                }
            }
        }
    }
}
