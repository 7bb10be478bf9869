import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The wizard's last step: what is about to be added.
FormCard {
    id: step

    required property AddAppState wizard

    FormRow {
        label: "App"

        TitledCaption {
            title: step.wizard.displayName || "—"
            detail: step.wizard.isFound ? "From the App Store" : "Not on the App Store yet"
        }
    }

    FormRow {
        label: "Platforms"
        contentSpacing: 6

        Repeater {
            model: step.wizard.platforms

            Rectangle {
                id: chip

                required property string modelData

                implicitWidth: name.implicitWidth + 16
                implicitHeight: name.implicitHeight + 6
                radius: height / 2
                color: Qt.alpha(Colors.accent, 0.15)

                Label {
                    id: name

                    anchors.centerIn: parent
                    text: chip.modelData === "ios" ? "iOS" : "Android"
                    font: Typo.font(11, Font.DemiBold)
                    color: Colors.accent
                }
            }
        }

        Spacer {}
    }

    FormRow {
        label: "App code"

        Label {
            Layout.fillWidth: true
            text: step.wizard.folderName || "Not connected"
            color: step.wizard.folderName ? Colors.primary : Colors.tertiary
        }
    }

    FormRow {
        label: "About"
        last: true

        Label {
            Layout.fillWidth: true
            text: step.wizard.aboutSummary || "—"
            color: step.wizard.aboutSummary ? Colors.primary : Colors.tertiary
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }
}
