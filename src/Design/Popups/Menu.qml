import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// A menu of `MenuItem`s, `MenuSeparator`s and further menus. Open it with `popup()` or `openBelow(item)`.
T.Menu {
    id: menu

    property real minimumWidth: 150
    readonly property var items: Array.from({ length: count }, (_, index) => itemAt(index))
    // Whether the items leave a column for check marks and icons.
    readonly property bool hasMarks: items.some(item => item?.hasMark)

    // For the button that it belongs to, a second click on which closes it.
    function openBelow(item: Item) {
        closePolicy = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent;
        if (visible)
            close();
        else
            popup(item, 0, item.height + 4);
    }

    implicitWidth: Math.max(minimumWidth, ...items.map(item => Math.ceil(item?.implicitWidth ?? 0) + 2 * padding))
    implicitHeight: implicitContentHeight + 2 * padding
    margins: 8
    padding: 5
    overlap: 2
    delegate: MenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        currentIndex: menu.currentIndex
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        clip: true

        T.ScrollBar.vertical: ScrollBar {}
    }

    background: Surface { radius: 10 }
}
