import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// One style direction, with a sketch of it.
ChoiceCard {
    id: card

    required property var entry

    padding: 8
    text: entry.name
    chosen: entry.isChosen

    Accessible.description: entry.description

    contentItem: ColumnLayout {
        spacing: 4

        StylePreview {
            Layout.fillWidth: true
            Layout.bottomMargin: 2
            implicitHeight: 96
            radius: 8
            direction: card.entry.id
            colors: card.entry.colors
            accent: Colors.accent
        }

        RowLayout {
            Layout.fillHeight: false
            spacing: 3

            Label {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: card.text
                font: Typo.font(12, Font.DemiBold)
            }

            Icon {
                objectName: "suggestionMark"
                visible: card.entry.isSuggested
                name: "sparkle"
                size: 8
                weight: 2.6
                color: Colors.accent

                Tip { text: "Suggested for this app" }
            }
        }

        Caption {
            Layout.fillHeight: true
            text: card.entry.description
            font: Typo.font(10)
            maximumLineCount: 2
        }
    }
}
