import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Follows a generation job from the corner of the window while its sheet is closed.
Card {
    id: panel

    required property Services services

    objectName: "generationPanel"
    implicitWidth: 340
    padding: 14
    spacing: 10

    Accessible.role: Accessible.Pane
    Accessible.name: job.title

    background: Surface {
        radius: 14
        elevation: 24

        // Nothing under the panel reacts to the pointer.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    GenerationPanelState {
        id: job

        services: panel.services
        onStepAdded: log.showEnd()
    }

    RowLayout {
        spacing: 4

        Item {
            Layout.rightMargin: 5
            implicitWidth: 18
            implicitHeight: 18

            Spinner {
                anchors.centerIn: parent
                visible: job.isWorking
                size: 16
            }

            Icon {
                anchors.centerIn: parent
                name: job.symbol
                size: 15
                color: job.couldNotFinish ? Colors.danger : job.isFinished ? Colors.accent : Colors.secondary
            }
        }

        ColumnLayout {
            spacing: 1

            Label {
                Layout.fillWidth: true
                text: job.title
                font: Typo.font(13, Font.DemiBold)
            }

            Caption {
                text: job.subtitle
                wrapMode: Text.NoWrap
                elide: Text.ElideMiddle
            }
        }

        QuietButton {
            visible: job.isWorking
            text: "Open"
            onClicked: job.openSheet()
        }

        QuietButton {
            visible: job.isWorking
            text: "Stop"
            onClicked: job.stop()
        }

        IconButton {
            visible: !job.isWorking
            systemImage: "xmark"
            tip: "Close"
            onClicked: job.closeJob()
        }
    }

    Caption {
        visible: text !== ""
        text: job.failure
        color: Colors.danger
    }

    FeedView {
        id: log

        Layout.fillWidth: true
        Layout.preferredHeight: 120
        spacing: 5
        animated: false

        Repeater {
            model: job.log

            RowLayout {
                id: line

                required property var entry

                spacing: 8

                Icon {
                    Layout.leftMargin: 3
                    Layout.rightMargin: 4
                    name: line.entry.symbol
                    size: 10
                    color: Colors.secondary
                }

                Label {
                    Layout.fillWidth: true
                    text: line.entry.text
                    font: Typo.caption
                }
            }
        }
    }
}
