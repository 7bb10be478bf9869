import QtQuick
import Drovik.Design
import Drovik.Views

// An app's icon, or its initial while there is no picture.
PictureView {
    id: tile

    property string initial
    property int side: 26
    property int initialSize: Math.round(side * 0.46)

    implicitWidth: side
    implicitHeight: side
    radius: side * 0.23
    fillMode: RoundedPicture.Fill
    // Opaque, so that the tile keeps its colours in a lit row.
    placeholderColor: Qt.tint(Colors.raised, Qt.alpha(Colors.accent, 0.18))

    Label {
        anchors.centerIn: parent
        text: tile.initial
        font: Typo.font(tile.initialSize, Font.DemiBold)
        color: Colors.accent
        Accessible.ignored: true
    }

    Rectangle {
        parent: tile
        anchors.fill: parent
        radius: tile.radius
        color: "transparent"
        border.color: Colors.hairline
    }
}
