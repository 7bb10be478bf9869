import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The switch above the inspector's panels that says which languages a style edit is for.
Card {
    id: toggle

    required property Services services

    Layout.fillWidth: true
    horizontalPadding: 10
    verticalPadding: 7
    radius: 8
    color: scope.isShared ? Field.fill : Qt.alpha(Colors.accent, 0.14)
    borderColor: Qt.alpha(Colors.accent, scope.isShared ? 0 : 0.5)

    Behavior on color { AnimateColor {} }
    Behavior on borderColor { AnimateColor {} }

    LanguageScopeState {
        id: scope

        services: toggle.services
    }

    Tip { text: "Whether style changes apply to every language or only to " + scope.language }

    RowLayout {
        spacing: 8

        Icon {
            Layout.preferredWidth: 16
            name: scope.isShared ? "globe" : "character.bubble"
            color: scope.isShared ? Colors.secondary : Colors.accent
        }

        ColumnLayout {
            spacing: 0

            Caption {
                text: scope.isShared ? "Same style in all languages" : `Style for ${scope.language} only`
                font: Typo.control
                color: Colors.primary
            }

            Caption {
                text: scope.isShared ? `Turn off to style ${scope.language} on its own`
                    : "Other languages keep the shared style"
            }
        }

        Switch {
            objectName: "languageScope"
            checked: scope.isShared
            onToggled: scope.isShared = checked

            Accessible.name: "Same style in all languages"
        }
    }
}
