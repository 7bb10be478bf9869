import QtQuick
import QtQuick.Layouts
import Drovik.Design

// Edits one text of a built-in screen, and shows whether it differs from the designed one.
ColumnLayout {
    id: row

    required property string key
    required property string designedText
    required property string value
    readonly property bool isChanged: value !== designedText

    signal edited(string value)

    spacing: 2

    RowLayout {
        spacing: 4

        Label {
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: row.key
            font: Typo.mono
            color: row.isChanged ? Colors.accent : Colors.tertiary
            elide: Text.ElideMiddle

            Behavior on color { AnimateColor {} }
        }

        Rectangle {
            implicitWidth: 4
            implicitHeight: 4
            radius: 2
            color: Colors.accent
            opacity: row.isChanged ? 1 : 0

            Behavior on opacity { Animate {} }
        }

        Spacer {}
    }

    TextField {
        id: field

        Layout.fillWidth: true
        objectName: "screenText:" + row.key
        padding: 5
        leftPadding: 8
        rightPadding: 8
        text: row.value
        placeholderText: row.designedText
        onTextEdited: row.edited(text)

        Accessible.name: row.key

        background: Rectangle {
            radius: 6
            color: field.hovered ? Colors.hairline : Colors.surface
            border.color: row.isChanged ? Qt.alpha(Colors.accent, 0.7) : Colors.hairline

            Behavior on border.color { AnimateColor {} }

            FocusRing {
                around: 6
                visible: field.activeFocus
            }
        }
    }
}
