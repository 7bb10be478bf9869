import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// The row of a window's menus. Alt and the first letter of a title opens that menu.
T.MenuBar {
    id: bar

    objectName: "menuBar"
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: 30
    horizontalPadding: 7
    verticalPadding: 4

    contentItem: Row {
        Repeater { model: bar.contentModel }
    }

    delegate: T.MenuBarItem {
        id: item

        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: bar.availableHeight
        horizontalPadding: 9
        hoverEnabled: true
        focusPolicy: Qt.NoFocus

        contentItem: Label {
            text: item.text
            font: Typo.font(12)
            color: item.highlighted ? Colors.primary : Colors.secondary
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }

        background: Rectangle {
            visible: item.highlighted
            radius: 6
            color: Colors.hairline
        }

        Shortcut {
            sequence: "Alt+" + item.text.charAt(0)
            onActivated: item.triggered()
        }
    }
}
