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

        IconButton {
            Layout.rightMargin: -4
            implicitWidth: 20
            // It keeps its place, so that the controls do not jump.
            enabled: row.field.isOverridden
            opacity: enabled ? 1 : 0
            systemImage: "arrow.counterclockwise"
            iconSize: 10
            tip: "Reset " + row.label
            onClicked: row.field.reset()
        }
    }

    Loader {
        Layout.fillWidth: true
        visible: active
        active: row.field.isMasked

        sourceComponent: RowLayout {
            Caption {
                text: "This language has a value of its own."
                color: Colors.warning
            }

            QuietButton {
                text: "Use Shared"
                tip: "Let this language follow the value above"
                onClicked: row.field.unmask()
            }
        }
    }
}
