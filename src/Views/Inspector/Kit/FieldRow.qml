import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The frame of a field's controls: the label before them, and after them a button that resets an overridden value.
ColumnLayout {
    id: row

    required property InspectorField field
    property string label
    default property alias controls: line.data

    Layout.fillWidth: true
    objectName: label
    spacing: 4

    RowLayout {
        spacing: 4

        Label {
            Layout.preferredWidth: Field.labelWidth
            text: row.label
            font: Field.labelFont
            color: Colors.secondary
        }

        RowLayout {
            id: line

            Layout.fillWidth: true
            Layout.minimumHeight: Field.height
            spacing: 8
        }

        ResetButton {
            subject: row.label
            enabled: row.field.isOverridden
            onClicked: row.field.reset()
        }
    }

    Caption {
        visible: row.field.isMasked
        text: "This language has a value of its own."
        color: Colors.warning
    }
}
