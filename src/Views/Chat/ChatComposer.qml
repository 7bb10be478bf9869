import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Where the user writes to the tool, and sends or stops.
Item {
    id: composer

    required property ChatPanelState chat

    function takeKeyboard() {
        if (field.enabled)
            field.forceActiveFocus();
    }

    objectName: "composer"
    implicitHeight: row.implicitHeight + 16

    FieldBackground {
        anchors.fill: parent
        radius: 14
        focused: field.activeFocus
        hovered: field.hovered
    }

    MouseArea {
        anchors.fill: parent
        onPressed: composer.takeKeyboard()
    }

    RowLayout {
        id: row

        anchors { fill: parent; margins: 8; leftMargin: 12 }
        spacing: 8

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(field.implicitHeight, Math.ceil(6 * field.cursorRectangle.height))

            TextArea {
                id: field

                // The field keeps the keyboard after sending, when Undo is meant for what the tool changed.
                readonly property bool leavesUndoToPage: length === 0 && !canUndo && !canRedo

                objectName: "chatDraft"
                plain: true
                // Room for the scroll bar.
                rightPadding: 10
                enabled: composer.chat.canCompose
                // The placeholder says why the field is closed, and is faint enough as it is.
                opacity: enabled || length === 0 ? 1 : Colors.disabledOpacity
                placeholderText: composer.chat.hasPage ? "Ask for a change…" : "Pick a page to start"
                text: composer.chat.draft
                onTextChanged: composer.chat.draft = text

                Keys.onPressed: event => {
                    const isReturn = event.key === Qt.Key_Return || event.key === Qt.Key_Enter;
                    event.accepted = true;
                    if (isReturn && !(event.modifiers & ~Qt.KeypadModifier))
                        composer.chat.send();
                    else if (leavesUndoToPage && event.matches(StandardKey.Undo))
                        composer.chat.undoChange();
                    else if (leavesUndoToPage && event.matches(StandardKey.Redo))
                        composer.chat.redoChange();
                    else
                        event.accepted = false;
                }
            }
        }

        IconButton {
            readonly property bool stops: composer.chat.isRunning

            Layout.alignment: Qt.AlignBottom
            implicitWidth: 24
            radius: 12
            enabled: stops || composer.chat.canSend
            systemImage: stops ? "stop.fill" : "arrow.up"
            iconSize: stops ? 9 : 11
            foreground: stops ? Colors.primary : Colors.accentText
            fill: stops ? Colors.hairline : Colors.accent
            tip: stops ? "Stop" : "Send (Return)"
            onClicked: stops ? composer.chat.stop() : composer.chat.send()
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: menu.popup()
    }

    Menu {
        id: menu

        MenuItem {
            text: "New Conversation"
            enabled: !composer.chat.isEmpty
            onTriggered: composer.chat.clear()
        }
    }
}
