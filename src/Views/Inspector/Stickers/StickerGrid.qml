import QtQuick
import Drovik.Design

// Square cells that scroll. Tab enters it once, and the arrow keys go from cell to cell.
GridView {
    id: grid

    property int columns

    anchors.fill: parent
    cellWidth: Math.floor(width / columns)
    cellHeight: cellWidth
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    highlightMoveDuration: 0
    highlight: Item {
        visible: grid.activeFocus

        FocusRing { anchors.margins: 0; around: 5 }
    }

    ScrollBar.vertical: ScrollBar {}
}
