import QtQuick
import Drovik.Design

// Square cells that scroll. Tab enters it once, and the arrow keys go from cell to cell.
GridView {
    id: grid

    property int columns

    // The scroll bar stands beside the cells, in the padding of the popover.
    anchors { fill: parent; rightMargin: -8 }
    cellWidth: Math.floor(parent.width / columns)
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
