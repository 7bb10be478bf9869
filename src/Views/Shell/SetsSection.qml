import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The sidebar's list of sets, with their menu and the questions that it leads to.
ColumnLayout {
    id: section

    required property SidebarState sidebar
    required property SheetPresenter sheets
    // The entry of `sidebar.sets` that the menu was last opened on.
    property var subject: ({ id: "", name: "", appId: "" })

    spacing: 0

    SidebarHeading { text: "Sets" }

    SidebarRow {
        id: storeRow

        visible: section.sidebar.storeScreenshotCount > 0
        text: "App Store"
        systemImage: "lock.fill"
        iconSize: 11
        tip: "What this app currently ships on the App Store. Read-only."
        active: section.sidebar.isShowingAppStore
        onClicked: section.sidebar.showAppStore()

        Label {
            text: section.sidebar.storeScreenshotCount
            font: Typo.numeric
            color: storeRow.trailingColor
        }
    }

    Repeater {
        model: section.sidebar.sets

        SidebarRow {
            id: row

            required property var modelData

            objectName: "set:" + modelData.name
            text: modelData.name
            systemImage: active ? "square.stack.3d.up.fill" : "square.stack.3d.up"
            active: modelData.id === section.sidebar.activeSet
            onClicked: section.sidebar.activeSet = modelData.id
            onMenuRequested: position => {
                section.subject = modelData;
                menu.popup(mapToItem(section, position));
            }

            Label {
                text: row.modelData.languageCount
                font: Typo.numeric
                color: row.trailingColor

                Tip { text: row.modelData.languageTip }
            }
        }
    }

    Label {
        Layout.margins: 4
        Layout.leftMargin: 16
        visible: section.sidebar.sets.length === 0
        text: "No sets yet."
        font: Typo.caption
        color: Colors.tertiary
    }

    WideActionButton {
        text: "New Set"
        systemImage: "plus"
        tip: section.sidebar.newSetTip
        onClicked: section.sheets.newSet()
    }

    Menu {
        id: menu

        MenuItem { text: "Rename…"; onTriggered: renaming.shown = true }
        MenuItem { text: "Languages…"; onTriggered: section.sheets.chooseLanguages(section.subject.id) }
        MenuItem {
            text: "Update Screens from Code…"
            enabled: section.sidebar.canUpdateFromCode
            onTriggered: section.sidebar.updateFromCode(section.subject.id)
        }

        Menu {
            id: appsMenu

            title: "Move to App"
            enabled: section.sidebar.apps.length > 0

            MenuItems {
                menu: appsMenu
                model: section.sidebar.apps

                MenuItem {
                    required property var modelData

                    text: modelData.name
                    enabled: modelData.appId !== section.subject.appId
                    onTriggered: section.sidebar.moveSet(section.subject.id, modelData.appId)
                }
            }
            MenuSeparator {}
            MenuItem {
                text: "Unassigned"
                enabled: section.subject.appId !== ""
                onTriggered: section.sidebar.detachSet(section.subject.id)
            }
        }

        MenuSeparator {}
        MenuItem {
            text: "Delete…"
            destructive: true
            enabled: section.sidebar.canDeleteSets
            onTriggered: deleting.shown = true
        }
    }

    SheetLoader {
        id: renaming

        onDismissed: shown = false

        RenameAlert {
            title: "Rename set"
            name: section.subject.name
            onConfirmed: section.sidebar.renameSet(section.subject.id, name)
        }
    }

    SheetLoader {
        id: deleting

        onDismissed: shown = false

        Alert {
            title: `Delete “${section.subject.name}”?`
            message: "Its copy, styles, page order and uploaded images go with it. "
                + "Rendered files on disk are not touched."
            confirmText: "Delete"
            destructive: true
            onConfirmed: section.sidebar.deleteSet(section.subject.id)
        }
    }
}
