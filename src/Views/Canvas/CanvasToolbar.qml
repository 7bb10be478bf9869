import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The bar above the canvas: undo and redo, and adding a text, a sticker or an image.
RowLayout {
    id: view

    required property Services services

    spacing: 4

    CanvasToolbarState {
        id: toolbar

        services: view.services
    }

    CapsuleBar {
        spacing: 0
        elevation: 3

        Tool {
            systemImage: "arrow.uturn.backward"
            tip: `Undo (${Wording.commandKey}+Z)`
            enabled: toolbar.canUndo
            onClicked: toolbar.undo()
        }

        Tool {
            systemImage: "arrow.uturn.forward"
            tip: `Redo (${Wording.commandKey}+Shift+Z)`
            enabled: toolbar.canRedo
            onClicked: toolbar.redo()
        }
    }

    CapsuleBar {
        spacing: 0
        elevation: 3

        Tool { text: "Text"; systemImage: "textformat"; onClicked: toolbar.addText() }

        Tool {
            text: "Sticker"
            systemImage: "seal"
            onClicked: toolbar.isShowingStickers = !toolbar.isShowingStickers

            Popover {
                id: stickers

                visible: toolbar.isShowingStickers && view.visible
                onClosed: toolbar.isShowingStickers = false

                Loader {
                    active: stickers.visible
                    sourceComponent: StickerPicker { services: view.services }
                }
            }
        }

        Tool { text: "Image"; systemImage: "photo"; onClicked: toolbar.addImage() }
    }

    component Tool: CapsuleButton {
        implicitHeight: 26
        horizontalPadding: text ? 10 : 0
        iconSize: text ? 11 : 13
        tip: "Add " + text.toLowerCase()
    }
}
