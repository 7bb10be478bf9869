import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// The row of a window's menus, from the `Menu`s among its children. A click on a title opens its menu and a second
// click closes it; while a menu is open, pointing at another title opens that one. Alt and the first letter of a title
// opens that menu.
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

    objectName: "menuBar"
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 30
    horizontalPadding: 7
    verticalPadding: 4

    contentItem: Row {
        Repeater {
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
                }

                Shortcut {
                    sequence: "Alt+" + title.text.charAt(0)
                    onActivated: bar.toggle(title.modelData, title)
                }
            }
        }
    }
}
