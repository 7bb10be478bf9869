import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// A menu of `MenuItem`s, `MenuSeparator`s and further menus. Open it with `popup()` or `openBelow(item)`. A click
// outside an open menu only closes it, except over `passThrough`, which gets that click too.
T.Menu {
    id: menu

    property real minimumWidth: 150
    // Where a press reaches what lies below: the button that opened the menu, or the bar of its neighbours.
    property Item passThrough: null
    // Whether Left, Right and F10 belong to a bar of menus, which `barKeyPressed` hands them to.
    property bool isInBar: false
    readonly property var items: Array.from({ length: count }, (_, index) => itemAt(index))
    // Whether the items leave a column for check marks and icons.
    readonly property bool hasMarks: items.some(item => item?.hasMark)

    signal barKeyPressed(int key)

    // For the button that it belongs to, a second click on which closes it.
    function openBelow(item: Item) {
        closePolicy = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent;
        passThrough = item;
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
    // A submenu lies over its own menu, whose items stay within reach.
    dim: !(parent instanceof T.MenuItem)
    onClosed: passThrough = null

    // Not dimming, but catching the press that closes the menu, so that it opens or selects nothing below.
    T.Overlay.modeless: MouseArea {
        id: shield

        acceptedButtons: Qt.AllButtons
        containmentMask: QtObject {
            function contains(point: point): bool {
                const through = menu.passThrough;
                return !through || !through.contains(shield.mapToItem(through, point));
            }
        }
    }

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        currentIndex: menu.currentIndex
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        clip: true
        // Takes the keyboard when the menu opens, and leaves Up and Down to the menu.
        focus: true
        keyNavigationEnabled: false

        Keys.onPressed: event => {
            event.accepted = menu.isInBar && [Qt.Key_Left, Qt.Key_Right, Qt.Key_F10].includes(event.key);
            if (event.accepted)
                menu.barKeyPressed(event.key);
        }

        T.ScrollBar.vertical: ScrollBar {}
    }

    background: Surface { radius: 10 }
}
