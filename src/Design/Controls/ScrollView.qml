import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// Scrolls its one child up and down. Give the child `width: <id>.availableWidth`.
T.ScrollView {
    id: view

    implicitWidth: leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    contentWidth: availableWidth
    clip: true

    Component.onCompleted: (contentItem as Flickable).boundsBehavior = Flickable.StopAtBounds

    T.ScrollBar.vertical: ScrollBar {
        parent: view
        x: view.width - width
        height: view.height
    }
}
