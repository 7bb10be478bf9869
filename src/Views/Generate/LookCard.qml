import QtQuick
import QtQuick.Layouts
import Drovik.Design

// The look that the tool proposes for the app's screenshots. Hidden when it proposed none.
Card {
    id: card

    required property var look
    required property var stickers

    visible: look.line !== undefined
    radius: 12
    color: Qt.alpha(Colors.accent, 0.08)
    borderColor: Qt.alpha(Colors.accent, 0.25)

    RowLayout {
        spacing: 8

        Row {
            visible: swatches.count > 0
            spacing: -4

            Repeater {
                id: swatches

                model: card.look.swatches

                Rectangle {
                    required property string modelData

                    width: 20
                    height: 20
                    radius: 10
                    color: CssHex.color(modelData, "#8e8e93")
                    border.color: Qt.tint(color, Qt.alpha(Colors.primary, 0.2))
                }
            }
        }

        ColumnLayout {
            spacing: 1

            Label {
                text: "Look"
                font: Typo.font(12, Font.DemiBold)
            }

            Caption { text: card.look.line ?? "" }
        }
    }

    Caption {
        visible: text !== ""
        text: card.look.summary ?? ""
    }

    Divider { visible: stickerRow.visible }

    RowLayout {
        id: stickerRow

        visible: card.look.stickerCount > 0
        spacing: 4

        Repeater {
            model: card.stickers

            RoundedPicture {
                required property var modelData

                implicitWidth: 22
                implicitHeight: 22
                image: modelData
            }
        }

        Caption {
            Layout.leftMargin: 4
            Layout.minimumHeight: 22
            text: `${card.look.stickerCount} stickers from the app available`
            verticalAlignment: Text.AlignVCenter
        }
    }
}
