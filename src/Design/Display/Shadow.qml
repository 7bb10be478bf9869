import QtQuick
import Drovik.Design

// A soft shadow behind its parent, which must be opaque.
Item {
    id: shadow

    property alias radius: painter.radius
    property alias blur: painter.blur
    property alias color: painter.color
    property real offset: blur / 3

    anchors.fill: parent
    z: -1

    ShadowPainter {
        id: painter

        x: -blur
        y: Math.round(shadow.offset) - blur
        width: shadow.width + 2 * blur
        height: shadow.height + 2 * blur
        blur: 12
        color: Colors.shadow
    }
}
