import QtQuick
import Drovik.Design
import Drovik.Views

// What lies beside the sidebar: the two workspaces, or why they are not there.
FocusScope {
    id: detail

    required property Services services
    required property ShellState shell

    signal settingsRequested

    clip: true

    Column {
        anchors.centerIn: parent
        visible: detail.shell.isConnecting
        spacing: 12

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 32
        }

        Label {
            text: "Opening the library…"
            font: Typo.caption
            color: Colors.tertiary
        }
    }

    EmptyStateView {
        anchors.fill: parent
        visible: !detail.shell.isConnecting && !detail.shell.isOnline && !detail.shell.isWaitingForEarlier
        symbol: "bolt.horizontal.circle"
        title: "Can’t open the library"
        message: detail.shell.offlineMessage

        GlassButton {
            text: "Try Again"
            systemImage: "arrow.clockwise"
            prominent: true
            onClicked: detail.shell.reconnect()
        }

        GlassButton {
            text: "Settings"
            systemImage: "gearshape"
            onClicked: detail.settingsRequested()
        }
    }

    EmptyStateView {
        anchors.fill: parent
        visible: detail.shell.isWaitingForEarlier
        symbol: "clock"
        title: "The Drovik you quit is still storing your changes"
        message: "The library opens here as soon as it has finished. If it seems stuck, you can end it; what it "
            + "hasn’t stored by then is lost."

        GlassButton {
            text: "End It"
            systemImage: "xmark.circle"
            onClicked: detail.shell.endEarlier()
        }
    }

    Loader {
        anchors.fill: parent
        active: detail.shell.isOnline
        focus: true

        sourceComponent: Item {
            WorkspaceLayer {
                objectName: "galleryWorkspace"
                current: detail.shell.workspace === "gallery"

                GalleryView {
                    anchors.fill: parent
                    focus: true
                    services: detail.services
                }
            }

            WorkspaceLayer {
                objectName: "editorWorkspace"
                current: detail.shell.workspace === "editor"

                EditorView {
                    anchors.fill: parent
                    services: detail.services
                    showsInspector: detail.shell.showsInspector
                }
            }
        }
    }
}
