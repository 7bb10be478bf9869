import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Shows one picture of the library, takes a new one by a drop or from the file dialog, and removes it.
ColumnLayout {
    id: view

    required property Services services
    required property ImageWellState picture
    property string title
    property string hint
    property alias fillMode: thumbnail.fillMode
    readonly property bool isTargeted: target.containsDrag
    readonly property bool showsThumbnail: picture.isSet && String(picture.url) !== ""

    spacing: 8

    PlainButton {
        id: well

        objectName: "well"
        Layout.fillWidth: true
        implicitHeight: 104
        radius: 14
        fill: Colors.surface
        scale: view.isTargeted ? 1.015 : 1
        onClicked: view.picture.pick()

        Accessible.name: view.title

        Behavior on scale { Animate {} }

        contentItem: Item {
            PictureView {
                id: thumbnail

                anchors.fill: parent
                services: view.services
                source: view.showsThumbnail ? view.picture.url : ""
                opacity: view.showsThumbnail ? 1 : 0
                radius: well.radius
                fillMode: RoundedPicture.Fill
                placeholderColor: "transparent"

                Behavior on opacity { Animate {} }
            }

            ColumnLayout {
                anchors.centerIn: parent
                visible: !view.showsThumbnail
                spacing: 4

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: view.isTargeted ? "arrow.down.circle.fill" : "photo.badge.plus"
                    size: 18
                    weight: 1.5
                    color: view.isTargeted ? Colors.accent : Colors.quaternary
                }

                Label {
                    text: view.isTargeted ? "Drop to upload" : "Drag an image, or click"
                    font: Typo.caption
                    color: Colors.tertiary
                }
            }

            Rectangle {
                objectName: "busyCover"
                anchors.fill: parent
                visible: view.picture.isBusy
                radius: well.radius
                color: Qt.alpha(Colors.panel, 0.75)

                Spinner { anchors.centerIn: parent }
            }

            Rectangle {
                id: edge

                anchors.fill: parent
                visible: view.picture.isSet
                radius: well.radius
                color: "transparent"
                border.width: view.isTargeted ? 2 : 1
                border.color: view.isTargeted ? Colors.accent : Colors.outline
            }

            DashedBorder {
                anchors.fill: parent
                visible: !view.picture.isSet
                radius: well.radius
                color: edge.border.color
                lineWidth: edge.border.width
                dash: 4
                gap: 3
            }
        }

        DropArea {
            id: target

            anchors.fill: parent
            onEntered: drag => {
                drag.accepted = view.picture.isFile(drag.urls) || view.picture.pictureFormat(drag.formats) !== "";
            }
            onDropped: drop => {
                if (view.picture.isFile(drop.urls))
                    view.picture.dropFiles(drop.urls);
                else
                    view.picture.dropData(drop.getDataAsArrayBuffer(view.picture.pictureFormat(drop.formats)));
                drop.accept(Qt.CopyAction);
            }
        }
    }

    RowLayout {
        spacing: 8

        QuietButton {
            text: view.picture.isSet ? "Replace" : "Choose…"
            systemImage: "folder"
            onClicked: view.picture.pick()
        }

        QuietButton {
            visible: view.picture.canRemove
            text: "Remove"
            systemImage: "trash"
            destructive: true
            onClicked: view.picture.remove()
        }

        Spacer {}
    }

    Caption {
        visible: text !== ""
        text: view.hint
        color: Colors.tertiary
    }
}
