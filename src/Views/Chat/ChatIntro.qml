import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// What an empty conversation shows: what the chat can do, and requests to begin with.
ColumnLayout {
    id: intro

    required property ChatPanelState chat
    required property var suggestions

    spacing: 4

    RowLayout {
        spacing: 6

        Icon {
            name: "sparkles"
            size: 14
            color: Colors.accent
        }

        Label {
            Layout.fillWidth: true
            text: "Design with " + intro.chat.toolName
            font: Typo.title
        }
    }

    Caption {
        Layout.bottomMargin: 8
        text: "Say what this screenshot should become — copy, colours, layout, badges. The AI looks at the page as it "
              + `renders and changes it here. ${Wording.commandKey}+Z undoes a change.`
    }

    Notice {
        Layout.bottomMargin: 8
        visible: intro.chat.lacksTool
        text: `No AI tool is installed on ${Wording.thisComputer}. `
              + "Install Claude Code, Codex CLI or Gemini CLI and sign in to use the chat."
        color: Colors.warning
    }

    Repeater {
        model: intro.suggestions

        PlainButton {
            id: suggestion

            required property string modelData

            Layout.fillWidth: true
            horizontalPadding: 12
            verticalPadding: 8
            radius: 10
            fill: Colors.surface
            enabled: intro.chat.canCompose
            text: modelData
            onClicked: intro.chat.ask(text)

            contentItem: RowLayout {
                spacing: 8

                Icon {
                    name: "arrow.up.right"
                    size: 9
                    weight: 2.6
                    color: Colors.tertiary
                }

                Label {
                    Layout.fillWidth: true
                    text: suggestion.text
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }
    }
}
