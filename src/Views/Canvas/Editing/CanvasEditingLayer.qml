import QtQuick
import Drovik.Design
import Drovik.Views

// Lies exactly over the preview and makes its objects touchable: selecting, dragging, keys and typing in place.
Item {
    id: view

    required property Services services

    function takeKeyboard() {
        if (enabled && visible)
            forceActiveFocus();
    }

    objectName: "canvas"
    clip: true
    activeFocusOnTab: true

    Accessible.role: Accessible.Canvas
    Accessible.name: "Page canvas"
    Keys.onShortcutOverride: event => event.accepted = editing.handlesKey(event.key, event.modifiers)
    Keys.onPressed: event => {
        event.accepted = editing.handlesKey(event.key, event.modifiers);
        if (!event.isAutoRepeat)
            editing.pressKey(event.key, event.modifiers);
    }

    CanvasEditingState {
        id: editing

        services: view.services
        size: Qt.size(view.width, view.height)
        onKeyboardWanted: view.takeKeyboard()
    }

    HoverHandler { id: pointer }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        cursorShape: editing.cursor
        onPressed: mouse => editing.press(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => {
            editing.move(Qt.point(mouse.x, mouse.y));
            pointerMoving.restart();
            tooltip.isDismissed = false;
        }
        onReleased: {
            tooltip.isDismissed = true;
            editing.release();
            if (!containsMouse)
                editing.leave();
        }
        onCanceled: editing.release()
        onExited: editing.leave()
        onDoubleClicked: mouse => editing.doubleClick(Qt.point(mouse.x, mouse.y))

        Timer { id: pointerMoving; interval: 400 }
        Tip { id: tooltip; text: pointerMoving.running ? "" : editing.tip; atPointer: true }
    }

    // Where a title without text will stand, to be found and double-clicked, while the pointer looks for it or the
    // title is selected; the page itself shows nothing there.
    Rectangle {
        objectName: "emptyTitle"
        x: editing.emptyTitle.x
        y: editing.emptyTitle.y
        width: editing.emptyTitle.width
        height: editing.emptyTitle.height
        visible: width > 0 && (pointer.hovered || editing.selectsText)
        radius: 8
        color: Qt.alpha("white", 0.06)
        border.color: Qt.alpha("white", 0.55)

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(placeholder.implicitWidth + 16, parent.width - 8)
            height: placeholder.implicitHeight + 8
            radius: height / 2
            color: Qt.alpha(Colors.raised, 0.92)

            Label {
                id: placeholder

                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.parent.width - 24)
                text: "Double-click to add a title"
                font: Typo.caption
                color: Colors.secondary
                elide: Text.ElideRight
            }
        }
    }

    CanvasChrome {
        anchors.fill: parent
        editing: editing
        accent: Colors.accent
    }

    CanvasContextBar {
        x: Math.round(editing.barCenter.x - width / 2)
        y: Math.round(editing.barCenter.y - height / 2)
        visible: editing.showsBar
        services: view.services
        editing: editing
    }

    Loader {
        anchors.fill: parent
        active: editing.isTyping
        sourceComponent: InlineTextEditor {
            services: view.services
            onDone: view.takeKeyboard()
        }
    }
}
