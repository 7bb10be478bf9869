import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// One message: the user's in a bubble, the tool's with the changes that it made, or a note of the application.
Loader {
    id: message

    required property ChatPanelState chat
    required property var entry

    component AppliedLines: ColumnLayout {
        id: list

        required property var lines
        // 0 shows them whole.
        property int maximumLineCount: 0

        visible: lines.length > 0

        Repeater {
            model: list.lines

            Notice {
                required property string modelData

                text: modelData
                systemImage: "checkmark"
                color: Colors.secondary
                maximumLineCount: list.maximumLineCount
            }
        }
    }

    Layout.fillWidth: true
    visible: !entry.isPending
    sourceComponent: entry.isUser ? request : entry.isNote ? note : reply

    Component {
        id: request

        Item {
            implicitHeight: words.implicitHeight

            Rectangle {
                anchors.fill: words
                radius: 14
                color: Colors.accent
            }

            SelectableLabel {
                id: words

                anchors.right: parent.right
                width: Math.min(Math.ceil(implicitWidth), parent.width - 32)
                padding: 8
                leftPadding: 12
                rightPadding: 12
                text: message.entry.text
                color: Colors.accentText
                selectionColor: Colors.accentText
                selectedTextColor: Colors.accent
            }
        }
    }

    Component {
        id: reply

        ColumnLayout {
            spacing: 8

            SelectableLabel {
                id: answer

                objectName: "reply"
                Layout.fillWidth: true
                textFormat: TextEdit.RichText
                text: message.chat.richText(message.entry.text, Colors.accent)
                color: message.entry.isError ? Colors.danger : Colors.primary
                onLinkActivated: link => message.chat.openLink(link)

                Accessible.name: message.entry.text

                // Where a link leads is the tool's choice, so the user can see it first.
                Tip { text: answer.hoveredLink }
            }

            Card {
                Layout.fillWidth: true
                visible: message.entry.applied.length > 0
                opacity: visible ? 1 : 0
                padding: 8
                borderColor: "transparent"

                Behavior on opacity { Animate {} }

                AppliedLines {
                    lines: message.entry.applied
                    maximumLineCount: 2
                    spacing: 2
                }
            }
        }
    }

    Component {
        id: note

        Item {
            objectName: "note"
            implicitHeight: remark.implicitHeight

            Animate on opacity { from: 0; to: 1 }

            ColumnLayout {
                id: remark

                x: 8
                width: parent.width - 2 * x
                spacing: 4

                Notice {
                    text: message.entry.text
                    systemImage: message.entry.isError ? "exclamationmark.triangle" : "ruler"
                    color: message.entry.isError ? Colors.warning : Colors.secondary
                }

                AppliedLines {
                    lines: message.entry.applied
                    spacing: 4
                }
            }
        }
    }
}
