import QtQuick
import Drovik.Design
import Drovik.Views

// The live preview in its rounded frame, under the layer that makes its objects touchable.
Rectangle {
    id: canvas

    required property Services services
    required property bool isLive
    // The preview takes a new size at once, and only its picture is scaled towards it.
    property real shownHeight: height

    radius: 20
    color: Colors.panel
    scale: shownHeight / height

    Behavior on shownHeight {
        enabled: preview.status === Loader.Ready
        Animate { motion: Motion.flow }
    }

    Shadow {
        radius: canvas.radius
        blur: 28
        offset: 12
        color: Qt.alpha("black", 0.28)
    }

    Loader {
        id: preview

        width: parent.width
        height: Math.round(parent.height)
        active: canvas.isLive
        sourceComponent: PreviewWebView {
            services: canvas.services
            boxHeight: canvas.height
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: canvas.radius
        color: "transparent"
        border.color: Colors.hairline
    }

    CanvasEditingLayer {
        anchors.fill: parent
        services: canvas.services
    }
}
