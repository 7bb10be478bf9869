import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The texts inside a built-in screen, in the language on show.
InspectorSection {
    id: view

    required property Services services

    title: "Screen texts"

    ScreenTextsState {
        id: texts

        services: view.services
        filter: filter.text
    }

    RowLayout {
        spacing: 8

        TextField {
            id: filter

            Layout.fillWidth: true
            placeholderText: "Filter"
            systemImage: "magnifyingglass"
        }

        QuietButton {
            enabled: texts.hasChanges
            text: "Reset"
            systemImage: "arrow.counterclockwise"
            tip: "Bring back the designed texts"
            onClicked: texts.reset()
        }
    }

    Repeater {
        id: rows

        model: texts.entries

        ScreenTextField {
            required property var modelData

            key: modelData.key
            designedText: modelData.text
            value: texts.values[key] ?? designedText
            onEdited: text => texts.setValue(key, text)
        }
    }

    Caption {
        visible: rows.count === 0 && filter.text !== ""
        text: "No text matches."
        color: Colors.tertiary
    }
}
