import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Drovik.Design

// An entry of a `Menu`. Its text is shown as it is, "&" included.
T.MenuItem {
    id: item

    property string systemImage
    property bool destructive: false
    // Keys such as "Ctrl+N", which trigger the item from anywhere in the window.
    property alias shortcut: keys.sequence
    property alias shortcutContext: keys.context
    // False only shows the keys, and leaves them to whatever has the keyboard.
    property bool takesShortcut: true
    // False leaves the item out of its menu.
    property bool shown: true
    readonly property bool hasMark: checkable || checked || systemImage !== ""
    readonly property bool isLit: highlighted && enabled
    readonly property color foreground: !enabled ? Colors.quaternary
        : isLit ? Colors.accentText
        : destructive ? Colors.danger
        : Colors.primary

    implicitWidth: shown ? Math.min(460, implicitContentWidth + leftPadding + rightPadding) : 0
    implicitHeight: shown ? 26 : 0
    visible: shown
    activeFocusOnTab: shown || activeFocus
    horizontalPadding: 9
    font: Typo.body
    hoverEnabled: true

    contentItem: RowLayout {
        spacing: 7

        Icon {
            visible: (item.menu as Menu)?.hasMarks ?? false
            name: item.checked ? "checkmark" : item.systemImage
            color: item.foreground
        }

        Label {
            Layout.fillWidth: true
            text: item.text
            font: item.font
            color: item.foreground
            Accessible.ignored: true
        }

        Label {
            Layout.leftMargin: 20
            visible: text !== ""
            // As the menus are written: Qt's German words for dialogs would make it "Strg+N".
            text: keys.portableText
            font: Typo.font(12)
            color: item.isLit || !item.enabled ? item.foreground : Colors.tertiary
        }

        Icon {
            visible: item.subMenu !== null
            name: "chevron.right"
            size: 10
            color: item.foreground
        }
    }

    background: Rectangle {
        visible: item.isLit
        radius: 6
        color: item.destructive ? Colors.danger : Colors.accent
    }

    Shortcut {
        id: keys

        enabled: item.takesShortcut && item.enabled && item.shown
        onActivated: item.triggered()
    }
}
