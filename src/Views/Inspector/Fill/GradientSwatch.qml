import QtQuick
import Drovik.Design

// Three CSS hex colours, from top to bottom.
Rectangle {
    id: swatch

    property string from
    property string via
    property string to

    gradient: Gradient {
        GradientStop { position: 0; color: CssHex.color(swatch.from, "black") }
        GradientStop { position: 0.5; color: CssHex.color(swatch.via, "black") }
        GradientStop { position: 1; color: CssHex.color(swatch.to, "black") }
    }

    Rectangle {
        anchors.fill: parent
        radius: swatch.radius
        color: "transparent"
        border.color: Colors.hairline
    }
}
