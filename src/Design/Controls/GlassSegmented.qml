import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Drovik.Design

// A choice among a few `options`, each { value, label } and perhaps a `systemImage` and a `tip`.
// It shows `selection` and reports `chosen`; the owner of the value changes it.
T.Control {
    id: control

    property var options: []
    property var selection
    // Smaller, with segments that share the width offered.
    property bool compact: false
    // A compact control gives every segment the same width, whatever its label.
    property bool even: false
    // Draws a ground of its own.
    property bool material: true
    property real segmentPadding: compact ? 10 : 16

    signal chosen(var value)

    Layout.fillWidth: compact
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 2

    Accessible.role: Accessible.Grouping

    contentItem: RowLayout {
        spacing: 2

        Repeater {
            model: control.options

            PlainButton {
                required property var modelData
                readonly property bool selected: modelData.value === control.selection

                Layout.fillWidth: control.compact
                Layout.preferredWidth: control.even ? 1 : -1
                Layout.minimumHeight: control.material ? 0 : 28
                horizontalPadding: control.segmentPadding
                verticalPadding: control.compact ? 4 : 5
                radius: control.material ? 12 : height / 2
                text: modelData.label ?? ""
                systemImage: modelData.systemImage ?? ""
                tip: modelData.tip ?? ""
                foreground: selected ? Colors.accentText : Colors.secondary
                fill: Qt.alpha(Colors.accent, selected ? 1 : 0)
                onClicked: control.chosen(modelData.value)

                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected

                Behavior on foreground { AnimateColor {} }
            }
        }
    }

    background: Rectangle {
        visible: control.material
        radius: 14
        color: Colors.surface
        border.color: Colors.hairline
    }
}
