import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The title, the three switches that decide what is shown, and the two actions on it.
Item {
    id: bar

    required property Services services
    required property ShellState shell
    readonly property bool inEditor: shell.workspace === "editor"
    readonly property bool isNarrow: width < 960
    readonly property real segmentPadding: isNarrow ? 10 : 16

    implicitHeight: 54

    ToolbarState {
        id: toolbar

        services: bar.services
    }

    IconButton {
        id: sidebarToggle

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        systemImage: "sidebar.left"
        tip: bar.shell.showsSidebar ? "Hide Sidebar" : "Show Sidebar"
        onClicked: bar.shell.showsSidebar = !bar.shell.showsSidebar
    }

    Column {
        anchors { left: sidebarToggle.right; right: workspaces.left; margins: 10; verticalCenter: parent.verticalCenter }

        Label {
            objectName: "windowTitle"
            width: parent.width
            text: bar.shell.title
            font: Typo.title
        }

        Label {
            objectName: "windowSubtitle"
            width: parent.width
            text: bar.shell.subtitle
            font: Typo.caption
            color: Colors.tertiary
        }
    }

    GlassSegmented {
        id: workspaces

        // In the middle of the window rather than of the bar, as far as there is room.
        x: Math.round(Math.min((bar.width - bar.x - width) / 2, actions.x - width - 16))
        anchors.verticalCenter: parent.verticalCenter
        enabled: bar.shell.isOnline
        segmentPadding: bar.segmentPadding
        options: [{ value: "gallery", label: "Gallery" }, { value: "editor", label: "Editor" }]
        selection: bar.shell.workspace
        onChosen: value => bar.shell.workspace = value
    }

    RowLayout {
        id: actions

        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 8

        RowLayout {
            Layout.rightMargin: 6
            enabled: toolbar.canSwitchPreview
            spacing: bar.isNarrow ? 6 : 12

            GlassSegmented {
                material: false
                segmentPadding: bar.segmentPadding
                options: [{ value: "ios", label: "iOS" }, { value: "android", label: "Android" }]
                selection: bar.shell.os
                onChosen: value => bar.shell.os = value
            }

            Rectangle {
                implicitWidth: 1
                implicitHeight: 16
                color: Colors.hairline
            }

            GlassSegmented {
                material: false
                segmentPadding: bar.segmentPadding
                options: [{ value: "dark", label: "Dark" }, { value: "light", label: "Light" }]
                selection: bar.shell.theme
                onChosen: value => bar.shell.theme = value
            }
        }

        ToolbarButton {
            title: bar.inEditor ? "Export PNG" : "Export All"
            systemImage: "square.and.arrow.down"
            tip: bar.inEditor ? "This page, at store resolution"
                              : "Every page in every language, for the selected OS and theme"
            busy: toolbar.isExporting
            enabled: toolbar.canExport
            onClicked: toolbar.exportShown()
        }

        ToolbarButton {
            visible: !bar.inEditor
            title: "Regenerate"
            systemImage: "arrow.trianglehead.2.clockwise"
            tip: "Clear this combination’s cached renders and rebuild them"
            enabled: toolbar.canRegenerate
            onClicked: toolbar.regenerate()
        }

        ToolbarButton {
            visible: bar.inEditor
            title: "Style"
            systemImage: "slider.horizontal.3"
            tip: "Show or hide the style inspector"
            foreground: bar.shell.showsInspector ? Colors.accent : Colors.primary
            enabled: toolbar.canToggleInspector
            onClicked: bar.shell.showsInspector = !bar.shell.showsInspector
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }

    // All are one width, so that the switches stay where they are when the workspace changes.
    component ToolbarButton: GlassButton {
        required property string title

        objectName: title
        implicitWidth: bar.isNarrow ? 34 : 110
        implicitHeight: 30
        horizontalPadding: 0
        iconSize: 12
        text: bar.isNarrow ? "" : title

        Accessible.name: title
    }
}
