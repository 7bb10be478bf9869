import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The capsule above the canvas that names the language being edited, and opens the list of languages.
GlassButton {
    id: strip

    required property Services services

    objectName: "languageStrip"
    verticalPadding: 6
    radius: height / 2
    text: stripState.name
    tip: popover.visible ? "" : "Which language you are editing — or add a new one"
    onClicked: popover.toggle()

    contentItem: RowLayout {
        spacing: 8

        Label { text: stripState.flag }
        Label { text: strip.text; font: Typo.control }
        Label { text: stripState.countText; font: Typo.caption; color: Colors.tertiary }
        Icon { name: "chevron.down"; size: 9; weight: 2.6; color: Colors.secondary }
    }

    LanguageStripState {
        id: stripState

        services: strip.services
    }

    Popover {
        id: popover

        width: 260
        padding: 6
        onClosed: stripState.search = ""

        // Dozens of rows, which only exist while they can be seen.
        Loader {
            Layout.fillWidth: true
            active: popover.visible
            focus: true

            sourceComponent: LanguageChoices {
                languages: stripState
                onChosen: popover.close()
            }
        }
    }

    SheetLoader {
        shown: stripState.error !== ""
        onDismissed: stripState.error = ""

        Alert {
            title: "Couldn’t add the language"
            message: stripState.error
        }
    }
}
