import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The wizard that adds an app to the library.
Sheet {
    id: sheet

    required property Services services
    readonly property var steps: [
        {
            title: "Add an app",
            subtitle: "Its name, or paste its App Store link to fill everything in.",
            symbol: "plus.app",
            view: appStep
        },
        {
            title: "Where does it run?",
            subtitle: "Choose at least one. Screenshots are made for each platform you pick.",
            symbol: "iphone.gen3",
            view: platformStep
        },
        {
            title: "Connect the app’s code",
            subtitle: "Optional — give access to the source folder and screenshots can be built from the app’s real "
                + "screens.",
            symbol: "chevron.left.forwardslash.chevron.right",
            view: codeStep
        },
        {
            title: "About the app",
            subtitle: "Optional — a few words help write titles that fit the app.",
            symbol: "text.bubble",
            view: aboutStep
        },
        {
            title: "Ready to add",
            subtitle: "Check it over — you can change any of this later.",
            symbol: "checkmark",
            view: readyStep
        }
    ]
    readonly property int step: addApp.step
    readonly property bool isLast: step === AddAppState.Ready

    preferredWidth: 560
    preferredHeight: 560
    columnWidth: 400
    inset: 22
    contentInset: 0
    spacing: 0
    showsCloseButton: true
    defaultButton: primary
    error: addApp.error
    onStepChanged: {
        // The keyboard may be on a button that this step hides or disables.
        stepView.forceActiveFocus();
        arrival.restart();
    }

    footer: [
        Item {
            implicitWidth: 120

            QuietButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: sheet.step !== AddAppState.App
                text: "Back"
                systemImage: "chevron.left"
                onClicked: addApp.back()
            }
        },
        Spacer {},
        StepDots {
            count: sheet.steps.length
            current: sheet.step
        },
        Spacer {},
        Item {
            implicitWidth: 120
            implicitHeight: primary.height

            GlassButton {
                id: primary

                anchors.right: parent.right
                text: sheet.isLast ? "Add App" : "Continue"
                systemImage: sheet.isLast ? "plus" : ""
                prominent: true
                busy: addApp.isWorking
                enabled: addApp.canContinue && !addApp.isWorking
                opacity: addApp.canContinue ? 1 : 0.4
                onClicked: addApp.advance()
            }
        }
    ]

    AddAppState {
        id: addApp

        services: sheet.services
        onFinished: sheet.close()
    }

    SheetHero {
        title: sheet.steps[sheet.step].title
        subtitle: sheet.steps[sheet.step].subtitle

        PictureView {
            objectName: "heroIcon"
            width: 64
            height: 64
            radius: 15
            services: sheet.services
            source: addApp.heroIcon
            placeholderColor: "transparent"

            SymbolTile { symbol: sheet.steps[sheet.step].symbol }
        }
    }

    Loader {
        id: stepView

        Layout.fillWidth: true
        Layout.topMargin: 22
        focus: true
        sourceComponent: sheet.steps[sheet.step].view

        Animate on opacity {
            id: arrival

            running: false
            from: 0
            to: 1
        }
    }

    Spacer { vertical: true }

    Component {
        id: appStep

        AppNameStep { wizard: addApp }
    }

    Component {
        id: platformStep

        AppPlatformStep { wizard: addApp }
    }

    Component {
        id: codeStep

        AppCodeStep { wizard: addApp }
    }

    Component {
        id: aboutStep

        AboutAppCard {
            form: addApp
            onSubmitted: sheet.clickDefaultButton()
            Component.onCompleted: Qt.callLater(focusFirstField)
        }
    }

    Component {
        id: readyStep

        AppReadyStep { wizard: addApp }
    }
}
