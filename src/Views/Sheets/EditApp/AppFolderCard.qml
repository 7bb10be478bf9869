import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The source folder of the app being edited.
FormCard {
    id: card

    required property EditAppState form
    readonly property bool isConnected: form.codeFolder !== ""

    FormRow {
        label: "Folder"
        last: true

        Label {
            Layout.fillWidth: true
            text: card.isConnected ? card.form.folderName : "Not connected"
            color: card.isConnected ? Colors.primary : Colors.tertiary
            elide: Text.ElideMiddle

            Tip { text: card.form.codeFolder }
        }

        SmallButton {
            visible: card.isConnected
            text: "Remove"
            onClicked: card.form.removeFolder()
        }

        SmallButton {
            objectName: "chooseFolder"
            text: card.isConnected ? "Change…" : "Choose…"
            onClicked: card.form.chooseFolder()
        }
    }
}
