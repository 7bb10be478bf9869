import QtQuick
import Drovik.Design
import Drovik.Views

// Types into the title or a text layer exactly where the preview draws it. It fills the canvas.
Item {
    id: view

    required property Services services

    // The user has finished; the keyboard is free again.
    signal done

    function finish() {
        done();
        controller.finish();
    }

    function takeKeyboard() {
        if (!visible || !enabled)
            return;
        edit.forceActiveFocus();
        // Backwards, so that what replaces the text takes after its first letter rather than its last.
        edit.select(edit.length, 0);
    }

    visible: controller.isPlaced
    onVisibleChanged: takeKeyboard()
    Component.onCompleted: {
        controller.begin(edit);
        takeKeyboard();
    }

    InlineEditorController {
        id: controller

        services: view.services
        canvasSize: Qt.size(view.width, view.height)
        cursorPosition: edit.cursorPosition
        onChanged: painter.repaint()
    }

    InlineTextPainter {
        id: painter

        anchors.fill: parent
        textEdit: edit
        controller: controller
        color: controller.color
        selectionColor: Qt.alpha(controller.accent, 0.28)
    }

    Item {
        id: column

        x: controller.center.x - width / 2
        y: controller.columnTop
        width: controller.columnWidth
        height: Math.max(controller.lineCount, 1) * controller.lineHeight
        rotation: controller.rotation

        Rectangle {
            objectName: "inlineEditorFrame"
            anchors { fill: parent; margins: -4 }
            color: "transparent"
            border.color: Colors.accent
            antialiasing: column.rotation !== 0

            // A pale edge keeps the frame visible on a page of the accent's own colour.
            Rectangle {
                anchors { fill: parent; margins: -1 }
                color: "transparent"
                border.color: Qt.alpha("white", 0.45)
                antialiasing: parent.antialiasing
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.IBeamCursor
            }
        }

        TextEdit {
            id: edit

            function finishOnCommand(event) {
                event.accepted = (event.modifiers & Qt.ControlModifier) !== 0;
                if (event.accepted)
                    view.finish();
            }

            // The keys that move by lines move by those that are shown, which the `TextEdit` knows nothing of.
            function moveTo(event, position) {
                if (event.modifiers & Qt.ShiftModifier)
                    moveCursorSelection(position, TextEdit.SelectCharacters);
                else
                    cursorPosition = position;
            }

            function stepAside(event, isRight) {
                // Arrow keys of some keyboards come with the keypad's modifier.
                const modifiers = event.modifiers & ~Qt.KeypadModifier;
                event.accepted = modifiers === Qt.ShiftModifier || (modifiers === Qt.NoModifier && selectedText === "");
                if (event.accepted)
                    moveTo(event, controller.positionBeside(cursorPosition, isRight));
            }

            function showChange() {
                painter.repaint();
                caret.opacity = 1;
                blink.restart();
            }

            objectName: "inlineEditor"
            y: controller.baselineShift
            width: column.width / scale
            height: column.height / scale
            scale: controller.textScale
            transformOrigin: Item.TopLeft
            opacity: 0
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignLeft
            selectByMouse: false
            persistentSelection: true
            onTextChanged: showChange()
            onPreeditTextChanged: showChange()
            onSelectedTextChanged: showChange()
            onCursorPositionChanged: showChange()

            Accessible.name: "Text on the page"
            Keys.onEscapePressed: view.finish()
            Keys.onReturnPressed: event => finishOnCommand(event)
            Keys.onEnterPressed: event => finishOnCommand(event)
            Keys.onUpPressed: event => moveTo(event, controller.positionByLines(cursorPosition, -1))
            Keys.onDownPressed: event => moveTo(event, controller.positionByLines(cursorPosition, 1))
            // Qt's own steps stop inside a keycap in some scripts. A selection is left to collapse as Qt does it.
            Keys.onLeftPressed: event => stepAside(event, false)
            Keys.onRightPressed: event => stepAside(event, true)
            Keys.onPressed: event => {
                const isEdge = event.key === Qt.Key_Home || event.key === Qt.Key_End;
                event.accepted = isEdge && !(event.modifiers & Qt.ControlModifier);
                if (event.accepted)
                    moveTo(event, controller.lineEdge(cursorPosition, event.key === Qt.Key_End));
            }

            MouseArea {
                property int anchor: 0

                function positionOf(mouse) {
                    return controller.positionAt(Qt.point(mouse.x, mouse.y));
                }

                anchors.fill: parent
                cursorShape: Qt.IBeamCursor
                onPressed: mouse => {
                    edit.forceActiveFocus();
                    anchor = positionOf(mouse);
                    edit.cursorPosition = anchor;
                }
                onPositionChanged: mouse => edit.select(anchor, positionOf(mouse))
                onDoubleClicked: mouse => {
                    edit.cursorPosition = positionOf(mouse);
                    edit.selectWord();
                }
            }
        }

        Rectangle {
            id: caret

            objectName: "inlineCaret"
            x: controller.caret.x * edit.scale - width / 2
            y: edit.y + (controller.caret.y + controller.caret.height / 2) * edit.scale - height / 2
            width: 2
            height: Math.min(controller.caret.height * edit.scale, controller.lineHeight)
            radius: 1
            visible: edit.activeFocus && edit.selectedText === ""
            color: controller.accent

            Timer {
                id: blink

                interval: 530
                repeat: true
                running: true
                onTriggered: caret.opacity = 1 - caret.opacity
            }
        }
    }

    CapsuleBar {
        x: Math.round(controller.barCenter.x - width / 2)
        y: Math.round(controller.barCenter.y - height / 2)
        verticalPadding: 2

        CapsuleButton {
            text: "Highlight"
            systemImage: "highlighter"
            tip: "Colour the selected words with the highlight colour"
            onClicked: controller.toggleHighlight(edit.selectionStart, edit.selectionEnd)
        }

        CapsuleDivider {}

        CapsuleButton {
            text: "Done"
            font: Typo.font(11, Font.DemiBold)
            tip: `Finish editing (${Wording.commandKey}+Return or Esc)`
            onClicked: view.finish()
        }
    }
}
