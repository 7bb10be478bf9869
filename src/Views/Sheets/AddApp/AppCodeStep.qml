import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The wizard's third step: why to connect the app's source folder, and the way to it.
ColumnLayout {
    id: step

    required property AddAppState wizard

    spacing: 12

    Card {
        Layout.fillWidth: true
        verticalPadding: 10
        color: step.wizard.hasTool ? Qt.alpha(Colors.accent, 0.1) : Colors.surface
        borderColor: "transparent"

        RowLayout {
            spacing: 10

            Icon {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 20
                name: step.wizard.hasTool ? "wand.and.stars" : "info.circle"
                size: 15
                color: step.wizard.hasTool ? Colors.accent : Colors.secondary
            }

            Caption {
                lineHeight: 1
                text: step.wizard.hasTool
                    ? `After adding the app you’ll pick an AI on ${Wording.thisComputer}, choose which of the app’s `
                        + "screens to make, and it builds them from this folder — with your own AI plan. "
                        + "It only reads the code; it never changes it."
                    : "Install Claude Code, Codex CLI or Gemini CLI to have screenshots built from this folder. "
                        + "You can still connect the folder now."
            }
        }
    }

    FormCard {
        Benefit { symbol: "sparkles"; title: "Real screens"; detail: "Built from your layouts, colours and copy" }
        Benefit { symbol: "globe"; title: "Every language"; detail: "Drawn from the app’s own translations" }
        // The tool sends what it reads to its maker, so only Drovik's own part can be promised.
        Benefit {
            symbol: "lock.fill"
            title: "Nothing uploaded by Drovik"
            detail: "Only the AI you choose reads the folder, under your own plan"
            last: true
        }
    }

    CodeFolderButton {
        Layout.fillWidth: true
        form: step.wizard
    }

    component Benefit: FormRow {
        id: benefit

        property string symbol
        property string title
        property string detail

        contentSpacing: 12

        Icon {
            Layout.preferredWidth: 20
            name: benefit.symbol
            size: 14
            color: Colors.accent
        }

        TitledCaption {
            title: benefit.title
            detail: benefit.detail
        }
    }
}
