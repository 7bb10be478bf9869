import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Chooses the languages of a set.
CompactSheet {
    id: sheet

    required property Services services
    required property string setId

    preferredWidth: 400
    flexibleHeight: rows.height
    heading: "Languages"
    explanation: `Which markets “${picker.setName}” is for. `
        + "Only these are rendered, shown in the gallery and included in an export."
    error: picker.error

    action {
        text: "Save"
        systemImage: "checkmark"
        busy: picker.isWorking
        enabled: !picker.isWorking
        onClicked: picker.save()
    }

    LanguagePickerState {
        id: picker

        services: sheet.services
        setId: sheet.setId
        onFinished: sheet.close()
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 14
        color: Colors.surface

        ScrollView {
            id: scroller

            objectName: "languageList"
            anchors.fill: parent
            barInset: 6

            Column {
                id: rows

                Repeater {
                    id: repeater

                    model: picker.offered

                    LanguagePickerRow {
                        required property int index

                        width: scroller.availableWidth
                        chosen: picker.selected.includes(modelData.code)
                        last: index === repeater.count - 1
                        onClicked: picker.toggle(modelData.code)
                    }
                }
            }
        }

        // Clipping is rectangular, so this frame in the sheet's colour rounds the rows' corners off.
        Rectangle {
            anchors { fill: parent; margins: -6 }
            radius: 20
            color: "transparent"
            border { width: 6; color: Colors.raised }
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "transparent"
            border.color: Colors.hairline
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: 8

        QuietButton { text: "All"; onClicked: picker.selectAll() }
        QuietButton { text: "None"; onClicked: picker.selectNone() }
        Caption { text: picker.summary; color: Colors.tertiary }
    }
}
