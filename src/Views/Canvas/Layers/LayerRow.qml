import QtQuick
import Drovik.Design
import Drovik.Views

// One object in the layers list: its symbol or picture, its name and what it is.
SidebarRow {
    id: row

    required property Services services
    property string symbol
    property string detail
    property url thumbnail

    objectName: "layerRow:" + text
    implicitHeight: 28
    // A field of the inspector commits what it holds before another object is selected.
    onPressed: if (!active) forceActiveFocus()

    Accessible.name: text + ", " + detail

    mark: PictureView {
        anchors.fill: parent
        services: row.services
        source: row.thumbnail
        placeholderColor: "transparent"
        Accessible.ignored: true

        Icon {
            anchors.centerIn: parent
            name: row.symbol
            size: 11
            color: row.active ? Colors.accentText : Colors.secondary
        }
    }

    Label {
        text: row.detail
        font: Typo.caption
        color: row.active ? row.trailingColor : Colors.tertiary
        Accessible.ignored: true
    }
}
