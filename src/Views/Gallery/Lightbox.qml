import QtQuick
import Drovik.Design
import Drovik.Views

// One picture as large as the gallery allows. It is no popup, so that it waits behind the editor with its workspace.
FocusScope {
    id: view

    required property Services services
    required property LightboxState lightbox
    // The shape to assume until a picture has arrived.
    required property real pageAspectRatio
    readonly property bool isOpen: lightbox.isOpen

    objectName: "lightbox"
    opacity: isOpen ? 1 : 0
    visible: isOpen || opacity > 0
    enabled: isOpen
    focus: isOpen
    onIsOpenChanged: if (isOpen) Qt.callLater(forceActiveFocus)

    Accessible.role: Accessible.Dialog
    Accessible.name: lightbox.title
    Keys.onEscapePressed: lightbox.close()
    Keys.onLeftPressed: lightbox.step(-1)
    Keys.onRightPressed: lightbox.step(1)

    Behavior on opacity { Animate { motion: Motion.flow } }

    Rectangle {
        anchors.fill: parent
        color: Colors.canvas
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: view.lightbox.close()
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: stage

        readonly property real aspectRatio: picture.aspectRatio || thumbnail.aspectRatio || view.pageAspectRatio

        x: Math.round((view.width - width) / 2)
        y: Math.round((view.height - 44 - height) / 2)
        width: Math.round(Math.min(view.width - 160, (view.height - 92) * aspectRatio))
        height: Math.round(width / aspectRatio)
        scale: 0.96 + 0.04 * view.opacity

        Shadow {
            radius: 18
            blur: 24
        }

        // A click on the picture is no click beside it.
        MouseArea { anchors.fill: parent }

        PictureView {
            id: thumbnail

            anchors.fill: parent
            services: view.services
            source: view.lightbox.thumbnail
            radius: 18
            fillMode: RoundedPicture.Fill
            placeholderColor: Colors.panel
        }

        PictureView {
            id: picture

            objectName: "lightboxPicture"
            anchors.fill: parent
            services: view.services
            source: view.lightbox.picture
            radius: 18
            fillMode: RoundedPicture.Fill
            placeholderColor: failure.shown ? Colors.panel : "transparent"

            Spinner {
                anchors.centerIn: parent
                visible: thumbnail.isEmpty && !failure.shown
                size: 24
            }

            EmptyStateView {
                id: failure

                readonly property bool shown: picture.hasFailed && String(picture.source) !== ""

                anchors { fill: parent; margins: 16 }
                visible: shown
                symbol: "exclamationmark.triangle"
                title: "Can’t show this picture"

                GlassButton {
                    text: "Try Again"
                    systemImage: "arrow.clockwise"
                    onClicked: picture.reload()
                }
            }
        }
    }

    Column {
        anchors { top: stage.bottom; topMargin: 16; left: parent.left; right: parent.right; margins: 24 }
        spacing: 3

        Label {
            objectName: "lightboxTitle"
            width: parent.width
            text: view.lightbox.title
            font: Typo.bodyEmphasis
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            objectName: "lightboxDetail"
            width: parent.width
            text: view.lightbox.detail
            font: Typo.caption
            color: Colors.tertiary
            horizontalAlignment: Text.AlignHCenter
        }
    }

    RoundButton {
        anchors { right: stage.left; rightMargin: 24; verticalCenter: stage.verticalCenter }
        systemImage: "chevron.left"
        tip: "Previous"
        enabled: view.lightbox.hasPrevious
        onClicked: view.lightbox.step(-1)
    }

    RoundButton {
        anchors { left: stage.right; leftMargin: 24; verticalCenter: stage.verticalCenter }
        systemImage: "chevron.right"
        tip: "Next"
        enabled: view.lightbox.hasNext
        onClicked: view.lightbox.step(1)
    }

    RoundButton {
        anchors { top: parent.top; right: parent.right; margins: 16 }
        implicitWidth: 30
        iconSize: 12
        systemImage: "xmark"
        tip: "Close"
        onClicked: view.lightbox.close()
    }

    component RoundButton: IconButton {
        implicitWidth: 38
        radius: width / 2
        iconSize: 15
        foreground: Colors.primary
        fill: Colors.control
        borderColor: Colors.outline
    }
}
