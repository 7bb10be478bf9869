import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The AI tools to choose from.
ColumnLayout {
    id: step

    required property GenerateFlow flow

    spacing: 10

    GenerateWaiting {
        visible: step.flow.isLoadingTools
        text: "Looking for AI tools…"
    }

    Card {
        Layout.fillWidth: true
        visible: !step.flow.isLoadingTools && step.flow.missingAI !== ""
        radius: 12
        color: Qt.alpha(Colors.warning, 0.1)
        borderColor: "transparent"

        RowLayout {
            spacing: 10

            Icon {
                Layout.alignment: Qt.AlignTop
                name: "exclamationmark.triangle.fill"
                size: 13
                color: Colors.warning
            }

            ColumnLayout {
                spacing: 4

                Label {
                    Layout.fillWidth: true
                    text: `${step.flow.missingAI} isn’t on ${Wording.thisComputer} anymore`
                    font: Typo.font(13, Font.DemiBold)
                }

                Caption {
                    text: "It was your AI for screenshots. Choose another one below, or install it again and look again."
                }

                LinkButton {
                    text: "Look Again"
                    onClicked: step.flow.lookAgain()
                }
            }
        }
    }

    Repeater {
        model: step.flow.tools

        ChoiceCard {
            id: row

            required property var entry

            Layout.fillWidth: true
            implicitHeight: 62
            horizontalPadding: 14
            visible: !step.flow.isLoadingTools
            enabled: entry.isUsable
            opacity: enabled ? 1 : 0.55
            text: entry.name
            chosen: entry.isChosen
            onClicked: step.flow.chooseTool(entry.id)

            contentItem: RowLayout {
                spacing: 12

                Rectangle {
                    implicitWidth: 32
                    implicitHeight: 32
                    radius: 8
                    color: Qt.alpha(Colors.primary, 0.06)

                    Icon {
                        anchors.centerIn: parent
                        name: row.enabled ? "sparkles" : "circle.dashed"
                        size: 16
                        color: row.enabled ? Colors.accent : Colors.tertiary
                    }
                }

                ColumnLayout {
                    Layout.fillHeight: false
                    spacing: 2

                    Label {
                        Layout.fillWidth: true
                        text: row.text
                        font: Typo.font(14, Font.DemiBold)
                    }

                    Caption {
                        text: row.entry.detail
                        wrapMode: Text.NoWrap
                    }
                }

                ChoiceMark {
                    visible: row.enabled
                    chosen: row.chosen
                }
            }
        }
    }
}
