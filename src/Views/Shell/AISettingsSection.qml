import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The choice among the AI tools that are installed.
Card {
    id: section

    required property SettingsState settings

    RowLayout {
        visible: section.settings.isLooking
        spacing: 12

        Spinner {}

        Label {
            Layout.fillWidth: true
            text: "Looking for AI tools…"
            color: Colors.secondary
        }
    }

    ColumnLayout {
        visible: !section.settings.isLooking
        spacing: 10

        RowLayout {
            Label { Layout.fillWidth: true; text: "AI" }

            PopUpButton {
                objectName: "aiPicker"
                Layout.maximumWidth: 320
                options: section.settings.toolOptions
                selection: section.settings.savedAI
                onChosen: value => section.settings.savedAI = value

                Accessible.name: "AI"
            }
        }

        Notice {
            text: section.settings.missingToolWarning
            color: Colors.warning
        }

        Divider {}

        PushButton {
            Layout.alignment: Qt.AlignRight
            text: "Look Again"
            onClicked: section.settings.lookForTools()
        }
    }
}
