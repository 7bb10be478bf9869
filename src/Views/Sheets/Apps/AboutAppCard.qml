import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Drovik.Design
import Drovik.Views

// What an app does, who it is for, and its category.
FormCard {
    id: card

    required property AppFormState form

    // Return in the description, where Shift+Return breaks the line.
    signal submitted

    function focusFirstField() {
        about.forceActiveFocus();
    }

    FormRow {
        label: "What it does"

        // The area clips itself. With a clip here too, the software scene graph draws it outside a scrolled sheet.
        Flickable {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            Layout.preferredHeight: Math.ceil(about.implicitHeight * Math.min(1, 3 / about.lineCount))
            interactive: about.lineCount > 3
            boundsBehavior: Flickable.StopAtBounds

            T.TextArea.flickable: TextArea {
                id: about

                function handleReturn(event) {
                    if (!(event.modifiers & Qt.ShiftModifier)) {
                        card.submitted();
                        return;
                    }
                    remove(selectionStart, selectionEnd);
                    insert(cursorPosition, "\n");
                }

                plain: true
                placeholderText: "Plans cheap, healthy dinners"
                text: card.form.about
                onTextChanged: card.form.about = text

                Accessible.name: "What it does"
                Keys.onReturnPressed: event => handleReturn(event)
                Keys.onEnterPressed: event => handleReturn(event)
            }
        }
    }

    FormRow {
        label: "Who it’s for"

        FormField {
            placeholderText: "Families on a budget"
            text: card.form.audience
            onTextEdited: card.form.audience = text

            Accessible.name: "Who it’s for"
        }
    }

    FormRow {
        label: "Category"
        last: true

        PlainButton {
            id: category

            objectName: "category"
            Layout.fillWidth: true
            Layout.leftMargin: -6
            Layout.rightMargin: -6
            padding: 6
            text: card.form.category || "Choose…"
            onClicked: menu.openBelow(category)

            Accessible.role: Accessible.ComboBox
            Keys.onDownPressed: clicked()

            contentItem: RowLayout {
                Label {
                    Layout.fillWidth: true
                    text: category.text
                    color: card.form.category ? Colors.primary : Colors.tertiary
                }

                Icon { name: "chevron.up.chevron.down"; size: 9; weight: 2.6; color: Colors.tertiary }
            }

            Menu {
                id: menu

                minimumWidth: category.width

                MenuItem { text: "None"; onTriggered: card.form.category = "" }
                MenuSeparator {}
                MenuItems {
                    menu: menu
                    position: 2
                    model: card.form.categories

                    MenuItem {
                        required property string modelData

                        text: modelData
                        onTriggered: card.form.category = modelData
                    }
                }
            }
        }
    }
}
