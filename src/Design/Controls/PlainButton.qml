import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Drovik.Design

// What all buttons are made of: an icon and a text, a tint under the pointer, a focus ring and a tooltip.
// Give it a `contentItem` of your own for a row, tile or swatch that can be clicked.
T.Button {
    id: control

    property string systemImage
    property string tip
    // Shows a spinner in place of the icon.
    property bool busy: false
    property real iconSize: 11
    property real radius: 6
    property color foreground: Colors.primary
    property color fill: "transparent"
    property color borderColor: "transparent"

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    spacing: 6
    font: Typo.control
    hoverEnabled: true
    // A click leaves the keyboard where it was, in a field or on the canvas.
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Colors.disabledOpacity

    onPressed: tooltip.isDismissed = tooltip.hovered
    Accessible.name: text || tip
    Accessible.description: tip
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: control.spacing

            Loader {
                visible: active
                active: control.busy
                sourceComponent: Spinner {
                    size: symbol.implicitWidth
                    color: control.foreground
                }
            }

            Icon {
                id: symbol

                visible: name !== "" && !control.busy
                name: control.systemImage
                size: control.iconSize
                weight: 2.2
                color: control.foreground
            }

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: control.text
                font: Typo.forText(control.font, text)
                color: control.foreground
                Accessible.ignored: true
            }
        }
    }

    background: ButtonBackground {
        button: control
        radius: control.radius
        color: control.fill
        border.color: control.borderColor

        Behavior on color { AnimateColor {} }
    }

    // On an item of its own: a pointer handler on the button would make every mouse button click it.
    Item {
        anchors.fill: parent

        Tip { id: tooltip; text: control.tip }
    }
}
