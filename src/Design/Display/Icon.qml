import QtQuick
import Drovik.Design

// A line icon: `Icon { name: "trash" }`. The names are in Painting/resources/symbols.txt.
IconPainter {
    // The size of the type that it goes with; the icon's square is a little larger.
    property real size: 12

    implicitWidth: Math.round(size * 1.2)
    implicitHeight: implicitWidth
    color: Colors.primary
}
