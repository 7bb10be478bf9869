import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// Scrolls its one child up and down. Give the child `width: <id>.availableWidth`.
T.ScrollView {
    id: view

    // Keeps the ends of the scroll bar clear of round corners.
    property real barInset: 0
    readonly property Item focusItem: activeFocus ? Window.activeFocusItem : null

    // Scrolls just far enough to show the item, which lies in the content.
    function reveal(item: Item) {
        const flickable = contentItem as Flickable;
        const top = Math.max(0, item.mapToItem(flickable.contentItem, 0, -8).y);
        const bottom = Math.min(flickable.contentHeight, top + item.height + 16);
        if (bottom - top <= flickable.height)
            flickable.contentY = Math.min(top, Math.max(flickable.contentY, bottom - flickable.height));
    }

    implicitWidth: leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    contentWidth: availableWidth
    clip: true
    // Tab can lead to a control that is out of sight.
    onFocusItemChanged: {
        const reason = (focusItem as T.Control)?.focusReason ?? (focusItem as T.TextField)?.focusReason
            ?? (focusItem as T.TextArea)?.focusReason;
        if (reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason)
            reveal(focusItem);
    }

    Component.onCompleted: (contentItem as Flickable).boundsBehavior = Flickable.StopAtBounds

    T.ScrollBar.vertical: ScrollBar {
        parent: view
        x: view.width - width
        y: view.barInset
        height: view.height - 2 * view.barInset
    }
}
