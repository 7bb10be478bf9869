import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Drovik.Design

// A floating panel beside its parent, which Esc or a click elsewhere closes. Its children are laid out in a column.
T.Popup {
    id: popover

    default property alias content: column.data
    // The side of the parent that it opens on. It moves as needed to stay inside the window.
    property int edge: Qt.BottomEdge
    readonly property real gap: 8

    // For the button that it belongs to.
    function toggle() {
        if (visible)
            close();
        else
            open();
    }

    x: !parent ? 0
        : edge === Qt.LeftEdge ? -width - gap
        : edge === Qt.RightEdge ? parent.width + gap
        : Math.round((parent.width - width) / 2)
    y: !parent ? 0
        : edge === Qt.TopEdge ? -height - gap
        : edge === Qt.BottomEdge ? parent.height + gap
        : Math.round((parent.height - height) / 2)
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 10
    padding: 12
    spacing: 10
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent

    contentItem: ColumnLayout {
        id: column

        spacing: popover.spacing
    }

    background: Surface { elevation: 20 }

    enter: Transition {
        Animate { property: "opacity"; from: 0; to: 1; motion: Motion.workspace }
    }
}
