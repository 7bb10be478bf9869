import QtQuick
import Drovik.Design

// Takes dropped files and folders, and says what will become of them while they are held over it.
DropArea {
    id: area

    signal filesDropped(var urls)

    onEntered: drag => drag.accepted = drag.hasUrls
    onDropped: drop => {
        // Always a copy, so that a file manager does not remove what was dropped.
        drop.accept(Qt.CopyAction);
        filesDropped(drop.urls);
    }

    Rectangle {
        anchors { fill: parent; margins: 10 }
        opacity: area.containsDrag ? 1 : 0
        visible: opacity > 0
        radius: 16
        color: Qt.alpha(Qt.tint(Colors.canvas, Qt.alpha(Colors.accent, 0.08)), 0.94)
        border { color: Colors.accent; width: 2 }

        Behavior on opacity { Animate {} }

        EmptyStateView {
            anchors.fill: parent
            symbol: "photo.badge.plus"
            title: "Drop screenshots or folders"
            message: "Files find their page and language by name,\nsuch as home-de.png or de/home.png."
        }
    }
}
