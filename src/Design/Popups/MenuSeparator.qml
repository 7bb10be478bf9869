import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// A line between groups of menu items.
T.MenuSeparator {
    // False leaves the line out of its menu.
    property bool shown: true

    implicitHeight: shown ? 9 : 0
    visible: shown
    horizontalPadding: 9
    verticalPadding: 4

    contentItem: Rectangle { color: Colors.outline }
}
