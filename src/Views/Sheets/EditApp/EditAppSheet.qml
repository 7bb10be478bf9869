import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The settings of one app.
Sheet {
    id: sheet

    required property Services services
    required property string appId

    preferredWidth: 560
    preferredHeight: 640
    columnWidth: 420
    inset: 22
    contentInset: 0
    spacing: 6
    showsCloseButton: true
    defaultButton: save
    error: editApp.error

    footer: [
        PlainButton {
            Layout.leftMargin: -8
            horizontalPadding: 8
            verticalPadding: 5
            text: "Delete App…"
            font: Typo.bodyEmphasis
            foreground: Colors.danger
            onClicked: deleting.shown = true
        },
        Spacer {},
        QuietButton { text: "Cancel"; onClicked: sheet.close() },
        GlassButton {
            id: save

            text: "Save"
            prominent: true
            busy: editApp.isWorking
            enabled: editApp.canSave && !editApp.isWorking
            opacity: editApp.canSave ? 1 : 0.4
            onClicked: editApp.save()
        }
    ]

    EditAppState {
        id: editApp

        services: sheet.services
        appId: sheet.appId
        onFinished: sheet.close()
    }

    SheetHero {
        title: editApp.title
        subtitle: editApp.isUnlisted ? "Not on the App Store yet" : "On the App Store"

        AppIconWell {
            services: sheet.services
            form: editApp
        }
    }

    Heading { text: "App" }
    AppIdentityCard { form: editApp }

    Heading { text: "Platforms" }
    AppPlatformsCard { form: editApp }

    Heading { text: "Code" }
    AppFolderCard { form: editApp }

    Heading { text: "About" }
    AboutAppCard {
        Layout.bottomMargin: 20
        form: editApp
        onSubmitted: sheet.clickDefaultButton()
    }

    SheetLoader {
        id: deleting

        onDismissed: shown = false

        DeleteAppAlert { form: editApp }
    }

    component Heading: Label {
        Layout.topMargin: 12
        Layout.leftMargin: 14
        font: Typo.font(11, Font.DemiBold)
        color: Colors.secondary
    }
}
