import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Adds a page to the active set.
CompactSheet {
    id: sheet

    required property Services services
    readonly property bool isBuiltin: addPage.source === "builtin"

    preferredWidth: 440
    heading: "Add a page"
    explanation: "A page is one screenshot in the set. Its frame, background, title and styling all work the same — "
        + "only what fills the device changes."
    error: addPage.error
    onIsBuiltinChanged: if (!isBuiltin) name.forceActiveFocus()

    action {
        text: "Add"
        systemImage: "plus"
        busy: addPage.isWorking
        enabled: addPage.canAdd && !addPage.isWorking
        onClicked: addPage.add()
    }

    AddPageState {
        id: addPage

        services: sheet.services
        onFinished: sheet.close()
    }

    ColumnLayout {
        spacing: 8

        SectionLabel { text: "Screen" }

        Source {
            visible: addPage.offersBuiltin
            value: "builtin"
            systemImage: "curlybraces"
            text: "App screen"
            detail: "One of the app's own screens, drawn by the renderer."
        }

        Source {
            value: "upload"
            systemImage: "photo"
            text: "Uploaded screenshot"
            detail: "A screenshot you provide, composited into the device frame."
        }

        Source {
            enabled: false
            value: "html"
            systemImage: "chevron.left.forwardslash.chevron.right"
            text: "Your code (MCP)"
            detail: "Written in your own project through the MCP server. Not available yet."
        }
    }

    ColumnLayout {
        spacing: 6

        SectionLabel { text: sheet.isBuiltin ? "Which screen" : "Name" }

        PopUpButton {
            objectName: "builtinScreen"
            Layout.fillWidth: true
            visible: sheet.isBuiltin && options.length > 0
            options: addPage.available
            selection: addPage.builtinId
            onChosen: value => addPage.builtinId = value
        }

        TextField {
            id: name

            Layout.fillWidth: true
            visible: !sheet.isBuiltin
            enabled: !sheet.isBuiltin
            focus: true
            padding: 8
            placeholderText: "Gift promo"
            onTextEdited: addPage.label = text

            Accessible.name: "Name"
        }

        Caption {
            visible: !sheet.isBuiltin || addPage.available.length === 0
            text: sheet.isBuiltin ? "This set already has every coded screen."
                : "You upload the screenshot afterwards, in the editor: select the phone."
            color: Colors.tertiary
        }
    }

    component Source: PageSourceRow {
        property string value

        chosen: addPage.source === value
        onClicked: addPage.source = value
    }
}
