import QtQuick
import Drovik.Design
import Drovik.Views

// The menus, and with them the window's keyboard shortcuts.
MenuBar {
    id: bar

    required property Services services
    required property ShellState shell

    signal settingsRequested
    signal quitRequested

    background: Rectangle {
        color: Colors.panel

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    MenuCommands {
        id: commands

        services: bar.services
    }

    UpdateCommands {
        id: updates

        services: bar.services
    }

    Menu {
        title: "Drovik"

        MenuItem { text: "About Drovik"; onTriggered: bar.about.shown = true }
        MenuItem {
            text: "Check for Updates…"
            shown: updates.isEnabled
            enabled: updates.canCheck
            onTriggered: updates.check()
        }
        MenuSeparator {}
        MenuItem { text: "Settings…"; shortcut: "Ctrl+,"; onTriggered: bar.settingsRequested() }
        MenuSeparator {}
        MenuItem {
            text: "Quit Drovik"
            shortcut: "Ctrl+Q"
            shortcutContext: Qt.ApplicationShortcut
            onTriggered: bar.quitRequested()
        }
    }

    Menu {
        title: "File"

        MenuItem { text: "New Set…"; shortcut: "Ctrl+N"; enabled: bar.shell.isOnline; onTriggered: commands.newSet() }
    }

    Menu {
        title: "Edit"

        // Later, because whatever had the keyboard gets it back only once the menu has closed.
        MenuItem { text: "Undo"; shortcut: "Ctrl+Z"; onTriggered: Qt.callLater(commands.undo) }
        MenuItem { text: "Redo"; shortcut: "Ctrl+Shift+Z"; onTriggered: Qt.callLater(commands.redo) }
        MenuSeparator {}
        ClipboardItem { text: "Cut"; shortcut: "Ctrl+X" }
        ClipboardItem { text: "Copy"; shortcut: "Ctrl+C" }
        ClipboardItem { text: "Paste"; shortcut: "Ctrl+V" }
        ClipboardItem { text: "Select All"; shortcut: "Ctrl+A" }
        MenuSeparator {}
        MenuItem {
            text: "Duplicate"
            shortcut: "Ctrl+D"
            enabled: commands.hasLayer
            onTriggered: commands.duplicateLayer()
        }
        MenuItem { text: "Delete Layer"; enabled: commands.hasLayer; onTriggered: commands.deleteLayer() }
        MenuItem { text: "Deselect"; enabled: commands.hasSelection; onTriggered: commands.deselect() }
    }

    Menu {
        title: "View"

        MenuItem {
            text: bar.shell.showsSidebar ? "Hide Sidebar" : "Show Sidebar"
            shortcut: "F9"
            onTriggered: bar.shell.showsSidebar = !bar.shell.showsSidebar
        }
        MenuSeparator {}
        MenuItem { text: "Gallery"; shortcut: "Ctrl+1"; onTriggered: bar.shell.workspace = "gallery" }
        MenuItem { text: "Editor"; shortcut: "Ctrl+2"; onTriggered: bar.shell.workspace = "editor" }
        MenuSeparator {}
        MenuItem { text: commands.switchOsTitle; shortcut: "Ctrl+Shift+D"; onTriggered: commands.switchOs() }
        MenuItem { text: commands.switchThemeTitle; shortcut: "Ctrl+Shift+L"; onTriggered: commands.switchTheme() }
    }

    Menu {
        title: "Insert"

        MenuItem {
            text: "Text"
            shortcut: "Ctrl+Alt+T"
            enabled: commands.inEditor
            onTriggered: commands.insertText()
        }
        MenuItem {
            text: "Sticker…"
            shortcut: "Ctrl+Alt+K"
            enabled: commands.inEditor
            onTriggered: commands.insertSticker()
        }
        MenuItem {
            text: "Image…"
            shortcut: "Ctrl+Alt+I"
            enabled: commands.inEditor
            onTriggered: commands.insertImage()
        }
    }

    Menu {
        title: "Arrange"

        MenuItem {
            text: "Bring Forward"
            shortcut: "Ctrl+]"
            enabled: commands.hasLayer
            onTriggered: commands.bringForward()
        }
        MenuItem {
            text: "Send Backward"
            shortcut: "Ctrl+["
            enabled: commands.hasLayer
            onTriggered: commands.sendBackward()
        }
        MenuSeparator {}
        MenuItem {
            text: "Bring to Front"
            shortcut: "Ctrl+Shift+]"
            enabled: commands.hasLayer
            onTriggered: commands.bringToFront()
        }
        MenuItem {
            text: "Send to Back"
            shortcut: "Ctrl+Shift+["
            enabled: commands.hasLayer
            onTriggered: commands.sendToBack()
        }
    }

    // Held as properties, with the bar as their parent: among its children, the bar shows only its menus.
    readonly property SheetLoader about: SheetLoader {
        parent: bar
        onDismissed: shown = false

        Alert {
            title: "Drovik"
            message: "Version " + Application.version
        }
    }

    readonly property SheetLoader updateReport: SheetLoader {
        parent: bar
        shown: updates.showsReport
        onDismissed: updates.showsReport = false

        Alert {
            title: updates.title
            message: updates.message
            confirmText: updates.hasUpdate ? "Download" : ""
            onConfirmed: updates.openDownload()
        }
    }

    // These keys belong to whatever has the keyboard; the item presses them for the user.
    component ClipboardItem: MenuItem {
        takesShortcut: false
        onTriggered: Qt.callLater(commands.pressKeys, shortcut)
    }
}
