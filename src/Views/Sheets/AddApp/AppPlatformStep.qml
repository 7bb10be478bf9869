import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The wizard's second step: where the app runs.
RowLayout {
    id: step

    required property AddAppState wizard

    spacing: 14

    PlatformCard { os: "ios"; systemImage: "iphone"; text: "iOS"; store: "App Store" }
    PlatformCard { os: "android"; systemImage: "candybarphone"; text: "Android"; store: "Google Play" }

    component PlatformCard: ChoiceCard {
        id: card

        property string os
        property string store

        objectName: "platform:" + os
        Layout.fillWidth: true
        implicitWidth: 1
        implicitHeight: 176
        radius: 14
        chosen: step.wizard.platforms.includes(os)
        onClicked: step.wizard.togglePlatform(os)

        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 8

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: card.systemImage
                    size: 42
                    weight: 1.2
                    color: card.chosen ? Colors.accent : Colors.secondary
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: card.text
                    font: Typo.title
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: card.store
                    font: Typo.caption
                    color: Colors.secondary
                }
            }

            ChoiceMark {
                anchors { top: parent.top; right: parent.right; margins: 12 }
                chosen: card.chosen
            }
        }
    }
}
