import QtQuick
import Drovik.Design
import Drovik.Views

// A property that is on or off.
FieldRow {
    id: row

    Switch {
        objectName: "switch"
        checked: row.field.value
        onToggled: row.field.choose(checked)

        Accessible.name: row.label
    }

    Spacer {}
}
