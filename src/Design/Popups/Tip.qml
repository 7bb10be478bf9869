import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// The tooltip of the item that it is declared in. The bubble exists only under the pointer.
HoverHandler {
    id: tip

    property string text
    // For a large item: the bubble stands under the pointer rather than under the item.
    property bool atPointer: false
    // From a press until the pointer leaves: the bubble would only cover what the press brought up.
    property bool isDismissed: false

    readonly property Instantiator bubble: Instantiator {
        active: tip.hovered && !tip.isDismissed && tip.text !== ""

        T.ToolTip {
            id: bubble

            parent: tip.parent
            x: Math.round((tip.atPointer ? tip.point.position.x : (parent?.width ?? 0) / 2) - width / 2)
            y: tip.atPointer ? Math.round(tip.point.position.y) + 22 : (parent?.height ?? 0) + 6
            implicitWidth: Math.min(320, Math.ceil(label.implicitWidth) + leftPadding + rightPadding)
            implicitHeight: label.implicitHeight + topPadding + bottomPadding
            margins: 6
            horizontalPadding: 8
            verticalPadding: 5
            delay: 600
            text: tip.text
            // It never takes the pointer from what lies under it.
            enabled: false
            closePolicy: T.Popup.CloseOnPressOutside
            Component.onCompleted: open()

            contentItem: Label {
                id: label

                text: bubble.text
                // A tip may name a language in its own script.
                font: Typo.forText(Typo.caption, text)
                wrapMode: Text.Wrap
            }

            background: Surface {
                radius: 6
                elevation: 8
            }
        }
    }

    onHoveredChanged: if (!hovered) isDismissed = false
}
