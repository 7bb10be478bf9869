import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// A number to slide, to type, or to step with the arrow keys (by ten with Shift).
FieldRow {
    id: row

    property alias from: entry.from
    property alias to: entry.to
    property alias step: entry.step
    property alias unit: entry.unit
    // For a field whose 0 stands for "automatic": the number that this comes to.
    property real automatic: 0

    function stepBy(direction, event) {
        entry.stepBy(event.modifiers & Qt.ShiftModifier ? 10 * direction : direction);
    }

    function showValue() {
        row.field.dropTyped();
        box.text = Qt.binding(() => entry.text);
    }

    NumberEntry {
        id: entry

        value: row.field.value || row.automatic
        onEntered: number => row.field.adjust(number)
    }

    // What was typed but not confirmed must not reach another page or language: the field stores it where it was typed.
    Connections {
        target: row.field

        function onRetargeted() {
            row.showValue();
        }
    }

    Slider {
        objectName: "slider"
        Layout.fillWidth: true
        implicitWidth: 60
        // The number beside it takes the keyboard.
        focusPolicy: Qt.NoFocus
        from: entry.from
        to: entry.to
        stepSize: entry.step
        snapMode: Slider.SnapAlways
        value: entry.value
        onMoved: row.field.adjust(value)

        Accessible.name: row.label
    }

    TextField {
        id: box

        objectName: "number"
        implicitWidth: 54
        implicitHeight: Field.height
        leftPadding: 4
        rightPadding: 7
        horizontalAlignment: TextInput.AlignRight
        font: Typo.numeric
        text: entry.text
        onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll)
        // Typing lets go of the value, which another writer may change meanwhile, until Return, Tab or Esc.
        onTextEdited: {
            text = text;
            row.field.holdTyped(entry.valueOf(text));
        }
        // The keyboard leaves, so that Undo takes back the edit and not just the typing.
        onAccepted: row.forceActiveFocus()
        onEditingFinished: {
            entry.enter(text);
            row.showValue();
        }

        Accessible.name: row.label
        Keys.onUpPressed: event => row.stepBy(1, event)
        Keys.onDownPressed: event => row.stepBy(-1, event)
        Keys.onEscapePressed: {
            row.showValue();
            row.forceActiveFocus();
        }
    }
}
