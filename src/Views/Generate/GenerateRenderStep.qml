import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// How far each screen has come.
ColumnLayout {
    id: step

    required property GenerateFlow flow

    GenerateFailure { flow: step.flow }

    GenerateWaiting {
        visible: !step.flow.hasFailed && step.flow.isPreparing
        text: "Looking at the current screens…"
    }

    ColumnLayout {
        visible: !step.flow.hasFailed && !step.flow.isPreparing
        spacing: 12

        Repeater {
            model: step.flow.notices

            Card {
                id: box

                required property var entry

                Layout.fillWidth: true
                padding: 10
                color: Qt.alpha(Colors.warning, 0.08)
                borderColor: "transparent"

                Notice {
                    text: box.entry.text
                    systemImage: "info.circle"
                    color: Colors.secondary
                }
            }
        }

        FormCard {
            Repeater {
                id: rows

                model: step.flow.progress

                PageProgressRow {
                    required property int index

                    last: index === rows.count - 1
                }
            }
        }

        Label {
            Layout.fillWidth: true
            visible: step.flow.isRendering
            text: step.flow.lastActivity
            font: Typo.caption
            color: Colors.tertiary
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
