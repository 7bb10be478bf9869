import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// What the app switcher opens: the apps, and what can be done with them.
Popover {
    id: popover

    required property Services services
    required property AppSwitcherState switcher
    readonly property bool hasChoices: apps.count > 0 || switcher.hasUnassignedSets

    // Later, so that the keyboard is back in the window before a sheet takes it.
    function choose(action) {
        close();
        Qt.callLater(action);
    }

    x: 0
    width: 260
    margins: 8
    padding: 6
    spacing: 2

    ScrollView {
        id: scroller

        Layout.fillWidth: true
        Layout.maximumHeight: 360
        visible: popover.hasChoices

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 2

            Repeater {
                id: apps

                model: popover.switcher.apps

                PopoverRow {
                    id: row

                    required property var modelData

                    objectName: "app:" + text
                    text: modelData.name
                    isCurrent: modelData.appId === popover.switcher.current.appId
                    onClicked: {
                        const switcher = popover.switcher;
                        const appId = modelData.appId;
                        popover.choose(() => switcher.select(appId));
                    }

                    AppIconTile {
                        services: popover.services
                        side: 18
                        source: row.modelData.icon
                        initial: row.modelData.initial
                    }
                }
            }

            Rule { visible: popover.switcher.hasUnassignedSets && apps.count > 0 }

            PopoverRow {
                objectName: "unassignedSets"
                visible: popover.switcher.hasUnassignedSets
                text: "Unassigned"
                systemImage: "tray"
                isCurrent: popover.switcher.showsUnassigned
                onClicked: popover.choose(() => popover.switcher.selectUnassigned())
            }
        }
    }

    Rule { visible: popover.hasChoices }

    PopoverRow {
        text: "Update Screens from Code…"
        systemImage: "arrow.triangle.2.circlepath"
        enabled: popover.switcher.canUpdate
        onClicked: popover.choose(() => popover.switcher.updateFromCode())
    }

    PopoverRow {
        text: "Add App…"
        systemImage: "plus"
        onClicked: popover.choose(() => popover.services.sheets.addApp())
    }

    PopoverRow {
        visible: popover.switcher.current.appId !== ""
        text: `Edit “${popover.switcher.current.name}”…`
        systemImage: "pencil"
        onClicked: popover.choose(() => popover.services.sheets.editApp(popover.switcher.current.appId))
    }

    component Rule: Divider {
        Layout.topMargin: 4
        Layout.bottomMargin: 4
    }
}
