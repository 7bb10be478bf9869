import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A choice from a menu of `options`, each { value, label } and perhaps `enabled` and a `systemImage`.
// It shows `selection` and reports `chosen`; the owner of the value changes it.
PlainButton {
    id: control

    property var options: []
    property var selection
    // Shown while no option has the value of `selection`.
    property string placeholder

    signal chosen(var value)

    horizontalPadding: 9
    verticalPadding: 6
    radius: 7
    text: options.find(option => option.value === selection)?.label ?? placeholder
    fill: Colors.control
    borderColor: Colors.outline
    onClicked: menu.openBelow(control)

    Accessible.role: Accessible.ComboBox
    Keys.onDownPressed: clicked()

    contentItem: RowLayout {
        spacing: control.spacing

        Label {
            Layout.fillWidth: true
            text: control.text
            font: control.font
            color: control.foreground
            Accessible.ignored: true
        }

        Icon {
            name: "chevron.up.chevron.down"
            size: 10
            color: Colors.secondary
        }
    }

    Menu {
        id: menu

        minimumWidth: control.width

        MenuItems {
            menu: menu
            model: control.options

            MenuItem {
                required property var modelData

                text: modelData.label
                systemImage: modelData.systemImage ?? ""
                enabled: modelData.enabled ?? true
                checked: modelData.value === control.selection
                onTriggered: {
                    // First, because new options replace this item, and one that has left its menu cannot close it.
                    menu.close();
                    control.chosen(modelData.value);
                }
            }
        }
    }
}
