import QtQuick
import Drovik.Design

// The ground of what floats: menus, popovers, sheets, bars and panels over the canvas.
Rectangle {
    id: surface

    // How far the shadow spreads.
    property int elevation: 14

    radius: 12
    color: Colors.raised

    Shadow {
        radius: surface.radius
        blur: surface.elevation
    }

    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        color: "transparent"
        border.color: Colors.hairline
    }
}
