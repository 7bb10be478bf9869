import QtQuick
import Drovik.Design

// One `MenuItem` for each entry of a model. A `Repeater` puts items that come later at the end of the menu instead.
Instantiator {
    required property Menu menu
    // How many items of the menu stand before these.
    property int position: 0

    onObjectAdded: (index, item) => menu.insertItem(position + index, item as MenuItem)
    onObjectRemoved: (index, item) => menu.removeItem(item as MenuItem)
}
