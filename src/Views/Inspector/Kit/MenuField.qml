import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// A choice from a menu of `options`, each { value, label }.
FieldRow {
    id: row

    property alias options: button.options
    property alias selection: button.selection

    PopUpButton {
        id: button

        objectName: "menu"
        Layout.fillWidth: true
        implicitHeight: Field.height
        verticalPadding: 0
        selection: row.field.value
        placeholder: String(row.field.value)
        onChosen: value => row.field.choose(value)

        Accessible.description: row.label
    }
}
