import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// One way to start a set. Its children stand below its text.
ChoiceCard {
    id: card

    default property alias extras: column.data
    property string detail

    Layout.fillWidth: true
    horizontalPadding: 14
    verticalPadding: 12
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.RadioButton

    contentItem: ColumnLayout {
        id: column

        spacing: 8

        RowLayout {
            spacing: 12

            Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: 8
                color: Qt.alpha(Colors.primary, 0.06)

                Icon {
                    anchors.centerIn: parent
                    name: card.systemImage
                    size: 15
                    color: card.enabled ? Colors.accent : Colors.tertiary
                }
            }

            TitledCaption {
                spacing: 2
                title: card.text
                detail: card.detail
            }

            ChoiceMark { chosen: card.chosen }
        }
    }
}
