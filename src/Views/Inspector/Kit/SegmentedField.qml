import QtQuick
import Drovik.Design
import Drovik.Views

// A choice among a few `options` that are all on show.
FieldRow {
    id: row

    property alias options: segments.options

    GlassSegmented {
        id: segments

        compact: true
        selection: row.field.value
        onChosen: value => row.field.choose(value)

        Accessible.name: row.label
    }
}
