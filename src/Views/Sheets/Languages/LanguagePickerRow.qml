import QtQuick
import QtQuick.Layouts
import Drovik.Design

// One language of the picker.
PlainButton {
    id: row

    required property var modelData
    property bool chosen: false
    property bool last: false

    objectName: "language:" + modelData.code
    implicitHeight: 34
    leftPadding: 12
    rightPadding: 14
    text: modelData.nativeName

    Accessible.role: Accessible.CheckBox
    Accessible.checked: chosen

    contentItem: RowLayout {
        spacing: 12

        ChoiceMark { chosen: row.chosen; size: 14 }
        Label { text: row.modelData.flag }
        Label {
            Layout.fillWidth: true
            text: row.text
            font: Typo.forText(Typo.body, text)
            horizontalAlignment: Text.AlignLeft
        }
        Label { text: row.modelData.code.toUpperCase(); font: Typo.numeric; color: Colors.tertiary }
    }

    background: Rectangle {
        color: Qt.alpha(Colors.accent, row.chosen ? 0.07 : 0)

        Behavior on color { AnimateColor {} }

        Divider {
            anchors { left: parent.left; leftMargin: 12; right: parent.right; bottom: parent.bottom }
            visible: !row.last
            opacity: 0.6
        }

        FocusRing {
            anchors.margins: 2
            around: 5
            visible: row.visualFocus
        }
    }
}
