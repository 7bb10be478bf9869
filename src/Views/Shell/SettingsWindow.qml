import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Drovik.Design
import Drovik.Views

// Where the library lies, and which AI tool is used.
T.ApplicationWindow {
    id: window

    required property Services services

    function present() {
        if (!visible)
            settings.lookForTools();
        show();
        raise();
        requestActivate();
    }

    title: "Settings"
    flags: Qt.Dialog
    color: Colors.canvas
    width: 460
    height: minimumHeight
    minimumWidth: 460
    maximumWidth: 460
    minimumHeight: Math.ceil(form.implicitHeight) + 40
    maximumHeight: minimumHeight

    SettingsState {
        id: settings

        services: window.services
    }

    WindowPlace {
        services: window.services
        target: window
        name: "settings"
    }

    Shortcut {
        sequences: ["Esc", "Ctrl+W"]
        onActivated: window.close()
    }

    ColumnLayout {
        id: form

        x: 20
        y: 20
        width: 420
        spacing: 8

        Label { text: "Library"; font: Typo.bodyEmphasis }

        Card {
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                spacing: 16

                Label { text: "Location" }

                SelectableLabel {
                    objectName: "libraryPath"
                    Layout.fillWidth: true
                    text: metrics.elidedText(settings.libraryPath, Qt.ElideMiddle, 1.9 * width)
                    font: Typo.caption
                    color: Colors.secondary
                    wrapMode: TextEdit.WrapAnywhere
                    horizontalAlignment: Text.AlignRight
                    Layout.preferredWidth: 0

                    FontMetrics { id: metrics; font: Typo.caption }
                }
            }

            Divider {}

            PushButton {
                Layout.alignment: Qt.AlignRight
                text: Wording.showInFileManager
                onClicked: settings.revealLibrary()
            }
        }

        Caption {
            text: "Sets, styles, uploads and renders are kept here. "
                + "The render cache in output/ is safe to delete — it is redrawn on demand."
        }

        Label { Layout.topMargin: 14; text: "AI"; font: Typo.bodyEmphasis }

        AISettingsSection {
            Layout.fillWidth: true
            settings: settings
        }

        Caption {
            text: "Generate Screenshots and the editor’s chat use this AI — Claude Code, Codex CLI or Gemini CLI, "
                + "signed in with your own plan. It only reads the app’s code; it never changes it."
        }
    }
}
