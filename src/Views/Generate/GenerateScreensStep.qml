import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The search for the app's screens, and then the screens to tick.
ColumnLayout {
    id: step

    required property GenerateFlow flow

    GenerateFailure { flow: step.flow }

    GenerateWaiting {
        visible: step.flow.isDiscovering
        size: 28
        text: step.flow.lastActivity || "Starting…"
    }

    ColumnLayout {
        visible: !step.flow.hasFailed && !step.flow.isDiscovering
        spacing: 8

        LookCard {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            look: step.flow.look
            stickers: step.flow.stickers
        }

        RowLayout {
            Caption { text: step.flow.selectionText }

            LinkButton {
                text: step.flow.areAllSelected ? "Select none" : "Select all"
                onClicked: step.flow.toggleAllScreens()
            }
        }

        FormCard {
            Repeater {
                id: rows

                model: step.flow.screens

                FoundScreenRow {
                    required property int index

                    Layout.fillWidth: true
                    last: index === rows.count - 1
                    onClicked: step.flow.toggleScreen(entry.id)
                }
            }
        }
    }
}
