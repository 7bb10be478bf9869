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

    // Mount point: AppSwitcher, 8 from the edges. Its "Add App…" sets `sidebar.isAddingApp`.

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

    // Mount point: a SheetLoader each for AddAppSheet (`sidebar.isAddingApp`), NewSetSheet (`sidebar.isCreatingSet`),
    // AddPageSheet (`sidebar.isAddingPage`) and LanguagePicker (`sidebar.choosingLanguagesFor`, a set id or "").

    SheetLoader {
        shown: sidebar.errorMessage !== ""
        onDismissed: sidebar.errorMessage = ""

        Alert {
            title: "Couldn’t do that"
            message: sidebar.errorMessage
        }
    }
}
