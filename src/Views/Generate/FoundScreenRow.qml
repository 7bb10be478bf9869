import QtQuick
import QtQuick.Layouts
import Drovik.Design

// One screen of the app, to tick.
PlainButton {
    id: row

    required property var entry
    property bool last: false

    horizontalPadding: 14
    verticalPadding: 10
    topInset: 3
    bottomInset: 3
    leftInset: 3
    rightInset: 3
    radius: 9
    text: entry.name

    Accessible.role: Accessible.CheckBox
    Accessible.checked: entry.isTicked

    contentItem: RowLayout {
        spacing: 10

        ChoiceMark {
            Layout.alignment: Qt.AlignTop
            size: 16
            chosen: row.entry.isTicked
        }

        ColumnLayout {
            spacing: 2

            RowLayout {
                spacing: 6

                Label {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: row.text
                    font: Typo.font(13, Font.DemiBold)
                }

                Label {
                    visible: row.entry.isSuggested
                    leftPadding: 5
                    rightPadding: 5
                    topPadding: 1
                    bottomPadding: 1
                    text: "Suggested"
                    font: Typo.font(9, Font.DemiBold)
                    color: Colors.accent

                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        radius: height / 2
                        color: Qt.alpha(Colors.accent, 0.15)
                    }
                }

                Spacer {}
            }

            Caption {
                visible: text !== ""
                text: row.entry.summary
            }

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.entry.file
                font { family: Typo.mono.family; pixelSize: 10 }
                color: Colors.tertiary
                elide: Text.ElideMiddle
            }
        }
    }

    Divider {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 43 }
        visible: !row.last
    }
}
