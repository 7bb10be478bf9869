import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Emoji and the library's sticker packs, to put on the page with a click.
ColumnLayout {
    id: view

    required property Services services
    readonly property bool showsEmoji: picker.tab === ""

    objectName: "stickerPicker"
    spacing: 10

    StickerPickerState {
        id: picker

        services: view.services
    }

    Flow {
        Layout.preferredWidth: page.implicitWidth
        spacing: 4

        Repeater {
            model: picker.tabs

            PlainButton {
                required property var modelData
                readonly property bool current: modelData.value === picker.tab

                width: Math.min(implicitWidth, page.implicitWidth)
                horizontalPadding: 11
                verticalPadding: 4
                radius: height / 2
                text: modelData.label
                fill: current ? Colors.accent : Colors.surface
                foreground: current ? Colors.accentText : Colors.secondary
                onClicked: picker.tab = modelData.value

                Accessible.role: Accessible.PageTab
                Accessible.selected: current
            }
        }
    }

    Item {
        id: page

        implicitWidth: 320
        implicitHeight: 260

        StickerGrid {
            visible: view.showsEmoji
            columns: 8
            model: picker.emoji

            delegate: Cell {
                required property string modelData

                text: modelData
                font { family: "Noto Color Emoji"; pixelSize: 24 }
                onClicked: picker.placeEmoji(modelData)
            }
        }

        StickerGrid {
            visible: !view.showsEmoji
            columns: 4
            model: picker.stickers

            delegate: Cell {
                id: cell

                required property var modelData

                padding: 7
                tip: modelData.name
                onClicked: picker.placeSticker(modelData.file)

                contentItem: PictureView {
                    services: view.services
                    source: cell.modelData.url
                }
            }
        }

        Spinner {
            anchors.centerIn: parent
            visible: picker.isLoading
        }

        EmptyStateView {
            anchors.fill: parent
            visible: !view.showsEmoji && !picker.isLoading && picker.stickers.length === 0
            symbol: "seal"
            title: "No stickers in this pack"
        }
    }

    Caption {
        Layout.maximumWidth: page.implicitWidth
        visible: text !== ""
        text: picker.error
        color: Colors.danger
    }

    Divider {}

    RowLayout {
        QuietButton {
            text: "Your Own Picture…"
            systemImage: "photo"
            tip: "Put a picture on the page as a sticker"
            onClicked: picker.placeOwnPicture()
        }

        Spacer {}

        QuietButton {
            text: "Add to Pack…"
            systemImage: "plus"
            tip: `Keep a picture in “${picker.targetPack}” for every set`
            onClicked: picker.addToPack()
        }
    }

    component Cell: PlainButton {
        width: (GridView.view as GridView).cellWidth
        height: width
        radius: 8
        focusPolicy: Qt.NoFocus
    }
}
