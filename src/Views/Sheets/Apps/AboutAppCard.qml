import QtQuick
import QtQuick.Layouts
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

        // Not a ScrollView: the software scene graph draws its further clips outside a sheet that has scrolled it away.
        Flickable {
            id: viewport

            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            Layout.preferredHeight: Math.ceil(about.implicitHeight * Math.min(1, 3 / about.lineCount))
            contentHeight: about.implicitHeight
            interactive: about.lineCount > 3
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            TextArea {
                id: about

                function followCursor() {
                    const lowest = cursorRectangle.bottom - viewport.height;
                    viewport.contentY = Math.max(0, lowest, Math.min(viewport.contentY, cursorRectangle.top));
                    viewport.returnToBounds();
                }

                function handleReturn(event) {
                    if (!(event.modifiers & Qt.ShiftModifier)) {
                        card.submitted();
                        return;
                    }
                    remove(selectionStart, selectionEnd);
                    insert(cursorPosition, "\n");
                }

                width: viewport.width
                plain: true
                placeholderText: "Plans cheap, healthy dinners"
                text: card.form.about
                onTextChanged: card.form.about = text
                onCursorRectangleChanged: Qt.callLater(followCursor)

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
