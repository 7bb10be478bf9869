import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The background's texture, chosen among samples.
FieldRow {
    id: row

    required property Services services
    property alias patterns: samples.model

    RowLayout {
        spacing: 4

        Repeater {
            id: samples

            PlainButton {
                id: sample

                required property var modelData
                readonly property bool current: modelData.id === row.field.value

                Layout.fillWidth: true
                implicitWidth: 24
                implicitHeight: 32
                radius: 7
                tip: modelData.label
                systemImage: modelData.id === "none" ? "nosign" : ""
                foreground: current ? Colors.accent : Colors.tertiary
                fill: current ? Qt.alpha(Colors.accent, 0.14) : Colors.control
                borderColor: current ? Colors.accent : Colors.outline
                onClicked: row.field.choose(modelData.id)

                Accessible.role: Accessible.RadioButton
                Accessible.checked: current

                PictureLoader {
                    id: tile

                    services: row.services
                    source: sample.modelData.url
                }

                PatternSwatch {
                    anchors { fill: parent; margins: 1 }
                    image: tile.image
                    tileSize: sample.modelData.size
                    radius: 6
                    color: sample.foreground
                }
            }
        }
    }
}
