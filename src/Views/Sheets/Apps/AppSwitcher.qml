import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The head of the sidebar: names the active app, and opens the list of apps.
PlainButton {
    id: header

    required property Services services

    objectName: "appSwitcher"
    horizontalPadding: 8
    verticalPadding: 6
    radius: 14
    fill: Colors.surface
    borderColor: Colors.hairline
    onClicked: popover.toggle()

    Accessible.name: switcher.current.name
    Accessible.role: Accessible.ButtonDropDown

    contentItem: RowLayout {
        spacing: 8

        AppIconTile {
            services: header.services
            source: switcher.current.icon
            initial: switcher.current.initial
        }

        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: switcher.current.name
                font: Typo.bodyEmphasis
            }

            Label {
                Layout.fillWidth: true
                text: switcher.subtitle
                font: Typo.caption
                color: Colors.tertiary
            }
        }

        Icon { name: "chevron.up.chevron.down"; size: 10; weight: 2.6; color: Colors.tertiary }
    }

    AppSwitcherState {
        id: switcher

        services: header.services
    }

    AppListPopover {
        id: popover

        services: header.services
        switcher: switcher
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (switcher.current.appId) menu.popup()
    }

    Menu {
        id: menu

        MenuItem { text: "Edit App…"; onTriggered: header.services.sheets.editApp(switcher.current.appId) }
    }
}
