import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The connected source folder, or the dashed place for one. A click chooses it.
PlainButton {
    id: button

    required property AppFormState form
    readonly property bool isConnected: form.codeFolder !== ""

    implicitHeight: 56
    horizontalPadding: 14
    radius: 12
    text: isConnected ? form.folderName : "Choose the app’s folder…"
    fill: Colors.surface
    borderColor: isConnected ? Qt.alpha(Colors.accent, 0.6) : Colors.surface
    onClicked: form.chooseFolder()

    contentItem: RowLayout {
        spacing: 12

        Icon {
            Layout.preferredWidth: 28
            name: button.isConnected ? "folder.fill" : "folder.badge.plus"
            size: 20
            weight: 1.7
            color: Colors.accent
        }

        TitledCaption {
            title: button.text
            detail: button.form.folderParent || "The folder that holds its source code"
            isPath: true
        }

        IconButton {
            Layout.rightMargin: -6
            visible: button.isConnected
            systemImage: "xmark.circle.fill"
            foreground: Colors.tertiary
            tip: "Disconnect"
            onClicked: button.form.removeFolder()
        }

        Icon {
            visible: !button.isConnected
            name: "chevron.right"
            size: 11
            weight: 2.6
            color: Colors.tertiary
        }
    }

    DashedBorder {
        anchors.fill: parent
        visible: !button.isConnected
        radius: button.radius
        color: Qt.alpha(Colors.primary, 0.15)
    }
}
