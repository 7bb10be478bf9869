import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The wizard's first step: the app's name, or its store link.
ColumnLayout {
    id: step

    required property AddAppState wizard

    spacing: 12

    FormCard {
        FormRow {
            label: "Name"

            FormField {
                focus: true
                placeholderText: "e.g. Dishova"
                text: step.wizard.name
                onTextEdited: step.wizard.name = text

                Accessible.name: "Name"
            }
        }

        FormRow {
            label: "App Store"
            last: true

            FormField {
                placeholderText: "Link — optional"
                text: step.wizard.link
                onTextEdited: step.wizard.link = text

                Accessible.name: "App Store link"
                Keys.onReturnPressed: step.wizard.submitLink()
                Keys.onEnterPressed: step.wizard.submitLink()
            }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 6

        Icon {
            visible: step.wizard.isFound
            name: "checkmark.circle.fill"
            size: 11
            color: Colors.accent
        }

        Label {
            Layout.maximumWidth: 380
            text: step.wizard.isFound ? "Found on the App Store — " + step.wizard.developer
                : step.wizard.hasLink ? "We’ll look the link up when you continue."
                : "Not on the App Store yet? Just the name is enough."
            font: Typo.caption
            color: step.wizard.isFound ? Colors.secondary : Colors.tertiary
        }
    }
}
