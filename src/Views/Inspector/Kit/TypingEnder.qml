import QtQuick

// A pane over some controls that lets every press through, and takes the keyboard from a text field that the press
// misses. Buttons and sliders leave it there, and Undo would then go to the typing instead of their edit.
Item {
    id: pane

    PointHandler {
        onActiveChanged: {
            const field = pane.Window.activeFocusItem;
            const isText = field instanceof TextInput || field instanceof TextEdit;
            if (active && isText && !field.contains(field.mapFromItem(null, point.scenePosition)))
                pane.forceActiveFocus();
        }
    }
}
