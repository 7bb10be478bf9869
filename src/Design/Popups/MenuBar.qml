import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// The row of a window's menus, from the `Menu`s among its children. A click on a title opens its menu and a second
// click closes it; while a menu is open, pointing at another title opens that one, and so do Left and Right. Alt and
// the first letter of a title opens that menu, F10 the first one.
T.Control {
    id: bar

    default property list<QtObject> contents
    readonly property list<Menu> menus: Array.from(contents).filter(object => (object as Menu) !== null)
    // The menu that is open, and whether the pointer opened it in passing rather than a click on its title.
    property Menu current: null
    property bool openedInPassing: false

    function open(menu: Menu, title: Item, inPassing: bool) {
        current?.close();
        menu.closePolicy = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent;
        menu.passThrough = bar;
        menu.isInBar = true;
        menu.popup(title, 0, title.height + bar.bottomPadding);
        current = menu;
        openedInPassing = inPassing;
    }

    // Whatever closes a menu (Esc, a choice, a click elsewhere) leaves the bar with none open.
    function toggle(menu: Menu, title: Item) {
        if (current !== menu)
            open(menu, title, false);
        else if (openedInPassing)
            openedInPassing = false;
        else
            menu.close();
    }

    // From the keyboard, with the menu's first item chosen, so that Return takes it.
    function openFromKeys(index: int) {
        open(menus[index], titles.itemAt(index), false);
        current.currentIndex = current.items.findIndex(item => item?.enabled && item?.shown);
    }

    // Keys pressed in the open menu.
    function walk(key: int) {
        if (key === Qt.Key_F10)
            return current.close();
        const step = key === Qt.Key_Left ? -1 : 1;
        openFromKeys((Array.from(menus).indexOf(current) + step + menus.length) % menus.length);
    }

    objectName: "menuBar"
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 30
    horizontalPadding: 7
    verticalPadding: 4

    // An open menu takes F10 itself.
    Shortcut {
        sequence: "F10"
        enabled: bar.menus.length > 0
        onActivated: bar.openFromKeys(0)
    }

    contentItem: Row {
        Repeater {
            id: titles

            model: bar.menus

            T.AbstractButton {
                id: title

                required property Menu modelData
                readonly property bool lit: modelData.visible || hovered

                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: bar.availableHeight
                horizontalPadding: 9
                text: modelData.title
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.MenuItem
                Accessible.name: text
                onClicked: bar.toggle(modelData, title)
                onHoveredChanged: {
                    if (hovered && bar.current && bar.current !== modelData)
                        bar.open(modelData, title, true);
                }
                // The menu's shortcuts need a window from the start.
                Component.onCompleted: modelData.parent = title

                contentItem: Label {
                    text: title.text
                    font: Typo.font(12)
                    color: title.lit ? Colors.primary : Colors.secondary
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }

                background: Rectangle {
                    visible: title.lit
                    radius: 6
                    color: Colors.hairline
                }

                Connections {
                    target: title.modelData

                    function onAboutToHide() {
                        if (bar.current === title.modelData)
                            bar.current = null;
                    }

                    function onBarKeyPressed(key: int) {
                        bar.walk(key);
                    }
                }

                Shortcut {
                    sequence: "Alt+" + title.text.charAt(0)
                    onActivated: bar.toggle(title.modelData, title)
                }
            }
        }
    }
}
