import QtQuick
import QtQuick.Templates as T
import Drovik.Design
import Drovik.Views

// The application's window: the menus, the sidebar, and the toolbar above the gallery or the editor.
T.ApplicationWindow {
    id: window

    required property Services services
    required property QuitState quitting

    function openSettings() {
        settings.active = true;
        (settings.item as SettingsWindow).present();
    }

    // The first size fits the screen that the window opens on, with room for its frame: a laptop's too.
    width: Math.max(minimumWidth, Math.min(1440, Screen.desktopAvailableWidth - 16))
    height: Math.max(minimumHeight, Math.min(940, Screen.desktopAvailableHeight - 48))
    minimumWidth: 1000
    minimumHeight: 680
    visible: true
    title: shell.title
    color: Colors.canvas
    onClosing: close => {
        // A field that is still being edited commits its text when it loses the keyboard. It gets the keyboard back,
        // so that what the user types while the last edits are stored goes in as well.
        const typing = activeFocusItem;
        if (typing && !window.quitting.asks) {
            typing.focus = false;
            typing.forceActiveFocus();
        }
        close.accepted = window.quitting.mayClose();
        if (close.accepted)
            Qt.quit();
    }

    menuBar: MainMenuBar {
        services: window.services
        shell: shell
        onSettingsRequested: window.openSettings()
        onQuitRequested: window.close()
    }

    ShellState {
        id: shell

        services: window.services
    }

    Connections {
        target: window.quitting

        function onMayQuit() {
            window.close();
        }
    }

    WindowPlace {
        services: window.services
        target: window
        name: "main"
    }

    SidebarColumn {
        id: sidebarColumn

        height: parent.height
        shown: shell.showsSidebar
        z: 1

        SidebarView {
            anchors.fill: parent
            services: window.services
        }
    }

    MainToolbar {
        id: toolbar

        anchors { left: sidebarColumn.right; right: parent.right }
        services: window.services
        shell: shell
    }

    DetailView {
        anchors { left: sidebarColumn.right; right: parent.right; top: toolbar.bottom; bottom: parent.bottom }
        focus: true
        services: window.services
        shell: shell
        onSettingsRequested: window.openSettings()
    }

    Loader {
        anchors { right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 20 - (1 - opacity) * height }
        active: opacity > 0
        enabled: shell.showsGenerationPanel
        opacity: shell.showsGenerationPanel ? 1 : 0
        sourceComponent: GenerationPanel { services: window.services }

        Behavior on opacity { Animate { motion: Motion.flow } }
    }

    SheetLoader {
        shown: shell.showsGenerateSheet
        onDismissed: shell.showsGenerateSheet = false

        GenerateSheet { services: window.services }
    }

    SheetLoader {
        shown: window.quitting.asks
        onDismissed: window.quitting.asks = false

        Alert {
            title: window.quitting.title
            message: window.quitting.message
            confirmText: window.quitting.confirmText
            destructive: true
            onConfirmed: window.quitting.confirm()
        }
    }

    Loader {
        id: settings

        active: false
        sourceComponent: SettingsWindow { services: window.services }
    }
}
