import QtQuick
import Drovik.Design
import Drovik.Views

// The actions that float beside the selected object.
CapsuleBar {
    id: bar

    required property Services services
    required property CanvasEditingState editing
    readonly property bool hasLayer: editing.selectedLayer !== ""

    objectName: "contextBar"
    horizontalPadding: 6

    LayerCommands {
        id: commands

        services: bar.services
        layerId: bar.editing.selectedLayer
    }

    CapsuleButton {
        visible: bar.editing.selectsPhone
        text: "Reset"
        systemImage: "arrow.uturn.backward"
        tip: "Put the phone back where it was"
        onClicked: bar.editing.resetPhone()
    }

    CapsuleButton {
        visible: bar.editing.selectsText
        text: "Edit"
        systemImage: "pencil"
        tip: "Type in place (Return)"
        onClicked: bar.editing.startTyping()
    }

    CapsuleDivider { visible: bar.editing.selectsText && bar.hasLayer }

    CapsuleButton {
        visible: bar.hasLayer
        systemImage: "plus.square.on.square"
        tip: `Duplicate (${Wording.commandKey}+D)`
        onClicked: commands.duplicate()
    }

    CapsuleButton {
        id: arrange

        visible: bar.hasLayer
        systemImage: "square.3.layers.3d"
        tip: "Arrange"
        onClicked: menu.openBelow(arrange)

        Menu {
            id: menu

            MenuItem { text: "Bring to Front"; onTriggered: commands.bringToFront() }
            MenuItem { text: "Bring Forward"; onTriggered: commands.bringForward() }
            MenuItem { text: "Send Backward"; onTriggered: commands.sendBackward() }
            MenuItem { text: "Send to Back"; onTriggered: commands.sendToBack() }
        }
    }

    CapsuleButton {
        visible: bar.hasLayer
        systemImage: "trash"
        tip: "Delete (⌫)"
        foreground: Colors.danger
        onClicked: commands.remove()
    }
}
