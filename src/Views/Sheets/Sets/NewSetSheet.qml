import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Makes a set for the active app: generated, as an update of an earlier one, or blank.
Sheet {
    id: sheet

    required property Services services

    preferredWidth: 560
    preferredHeight: 600
    columnWidth: 420
    inset: 22
    contentInset: 0
    spacing: 18
    showsCloseButton: true
    defaultButton: create
    error: newSet.error

    footer: [
        Spacer {},
        QuietButton { text: "Cancel"; onClicked: sheet.close() },
        GlassButton {
            id: create

            text: newSet.way === NewSetState.Blank ? "Create" : "Continue"
            prominent: true
            busy: newSet.isWorking
            enabled: !newSet.isWorking
            opacity: 1
            onClicked: newSet.create()
        }
    ]

    NewSetState {
        id: newSet

        services: sheet.services
        onFinished: sheet.close()
    }

    SheetHero {
        title: "New Set"
        subtitle: `A new version of ${newSet.appName}’s screenshots.`

        SymbolTile { symbol: "square.stack.3d.up" }
    }

    FormCard {
        FormRow {
            label: "Name"
            last: true

            FormField {
                objectName: "setName"
                focus: true
                placeholderText: newSet.defaultName
                onTextEdited: newSet.name = text

                Accessible.name: "Name"
            }
        }
    }

    ColumnLayout {
        Layout.fillHeight: false
        spacing: 10

        Way {
            value: NewSetState.Generate
            systemImage: "wand.and.stars"
            text: "Generate with AI"
            detail: "Pick the app’s screens and a style — your AI builds them from the code."
            enabled: newSet.hasCode
        }

        Way {
            id: update

            value: NewSetState.Update
            systemImage: "arrow.triangle.2.circlepath"
            text: "Update an existing set"
            detail: "Same look — only the screens and components are redrawn from the latest code."
            enabled: newSet.hasCode && newSet.sources.length > 0

            RowLayout {
                Layout.leftMargin: 44
                visible: update.chosen && newSet.sources.length > 1
                spacing: 8

                Label { text: "From"; font: Typo.font(12); color: Colors.secondary }

                PopUpButton {
                    objectName: "sourceSet"
                    Layout.maximumWidth: 300
                    verticalPadding: 4
                    options: newSet.sources
                    selection: newSet.source
                    onChosen: value => newSet.source = value
                }
            }
        }

        Way {
            value: NewSetState.Blank
            systemImage: "square.dashed"
            text: "Blank"
            detail: "Five empty pages to fill yourself."
        }
    }

    Notice {
        Layout.fillHeight: false
        visible: !newSet.hasCode
        systemImage: "info.circle"
        text: "Connect the app’s code in Edit App to have your AI make or update screens."
        color: Colors.secondary
    }

    Spacer {
        Layout.topMargin: -sheet.spacing
        vertical: true
    }

    component Way: SetStartCard {
        property int value

        chosen: newSet.way === value
        onClicked: newSet.way = value
    }
}
