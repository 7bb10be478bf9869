import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Drovik.Design

// A tinted, outlined group. Its children are laid out in a column.
T.Control {
    id: card

    default property alias content: column.data
    property real radius: 10
    property color color: Colors.surface
    property color borderColor: Colors.hairline

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 12
    spacing: 8

    contentItem: ColumnLayout {
        id: column

        spacing: card.spacing
    }

    background: Rectangle {
        radius: card.radius
        color: card.color
        border.color: card.borderColor
    }
}
