import QtQuick
import Drovik.Design
import Drovik.Views

// Shows the sheet that `services.sheets` asks for.
Item {
    id: host

    required property Services services
    readonly property SheetPresenter sheets: services.sheets

    visible: false

    SheetLoader {
        shown: host.sheets.isAddingApp
        onDismissed: host.sheets.isAddingApp = false

        AddAppSheet { services: host.services }
    }

    SheetLoader {
        shown: host.sheets.editingApp !== ""
        onDismissed: host.sheets.editingApp = ""

        EditAppSheet {
            services: host.services
            appId: host.sheets.editingApp
        }
    }

    SheetLoader {
        shown: host.sheets.isCreatingSet
        onDismissed: host.sheets.isCreatingSet = false

        NewSetSheet { services: host.services }
    }

    SheetLoader {
        shown: host.sheets.isAddingPage
        onDismissed: host.sheets.isAddingPage = false

        AddPageSheet { services: host.services }
    }

    SheetLoader {
        shown: host.sheets.choosingLanguagesFor !== ""
        onDismissed: host.sheets.choosingLanguagesFor = ""

        LanguagePicker {
            services: host.services
            setId: host.sheets.choosingLanguagesFor
        }
    }
}
