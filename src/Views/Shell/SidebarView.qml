import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The app switcher, the active app's sets and, in the editor, the pages and layers.
ColumnLayout {
    id: view

    required property Services services

    spacing: 0

    SidebarState {
        id: sidebar

        services: view.services
    }

    AppSwitcher {
        Layout.fillWidth: true
        Layout.margins: 8
        Layout.bottomMargin: 0
        services: view.services
    }

    ScrollView {
        id: scroller

        Layout.fillWidth: true
        Layout.fillHeight: true
        bottomPadding: 8

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 0

            SetsSection {
                sidebar: sidebar
                sheets: view.services.sheets
            }

            PagesSection {
                visible: sidebar.showsPages
                sidebar: sidebar
                sheets: view.services.sheets
            }

            LayersSection {
                visible: sidebar.showsLayers
                services: view.services
            }
        }
    }

    LibrarySheets { services: view.services }

    SheetLoader {
        shown: sidebar.errorMessage !== ""
        onDismissed: sidebar.errorMessage = ""

        Alert {
            title: "Couldn’t do that"
            message: sidebar.errorMessage
        }
    }
}
