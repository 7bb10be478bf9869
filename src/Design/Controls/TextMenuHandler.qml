import QtQuick
import Drovik.Design

// Opens the clipboard menu of a text field or area on a right click.
MouseArea {
    id: handler

    // A TextInput or a TextEdit, which have no common type.
    required property var editor

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    cursorShape: Qt.IBeamCursor
    onPressed: mouse => {
        editor.forceActiveFocus();
        loader.active = true;
        (loader.item as Menu).popup(handler, mouse.x, mouse.y);
    }

    Loader {
        id: loader

        active: false
        sourceComponent: Menu {
            id: menu

            readonly property bool hasSelection: handler.editor.selectedText !== ""

            // The menu takes the keyboard, which would drop the selection that it is about.
            onAboutToShow: handler.editor.persistentSelection = true
            onClosed: {
                handler.editor.forceActiveFocus();
                handler.editor.persistentSelection = false;
            }

            MenuItem {
                text: "Cut"
                enabled: menu.hasSelection && !handler.editor.readOnly
                onTriggered: handler.editor.cut()
            }
            MenuItem {
                text: "Copy"
                enabled: menu.hasSelection
                onTriggered: handler.editor.copy()
            }
            MenuItem {
                text: "Paste"
                enabled: handler.editor.canPaste
                onTriggered: handler.editor.paste()
            }
            MenuSeparator {}
            MenuItem {
                text: "Select All"
                enabled: handler.editor.length > 0
                onTriggered: handler.editor.selectAll()
            }
        }
    }
}
