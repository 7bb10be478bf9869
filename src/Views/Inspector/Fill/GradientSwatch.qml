import QtQuick
import Drovik.Design
import Drovik.Views

// A sample of a fill, with an edge that sets a pale one off. Unless given `colors` it runs through three CSS hex ones.
GradientFill {
    id: swatch

    property string from
    property string via
    property string to

    colors: [CssHex.color(from, "black"), CssHex.color(via, "black"), CssHex.color(to, "black")]

    Rectangle {
        anchors.fill: parent
        radius: swatch.radius
        color: "transparent"
        border.color: Colors.hairline
    }
}
