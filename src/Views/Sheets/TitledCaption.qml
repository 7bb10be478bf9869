import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A bold line above a small explanation: the text of a row or a card.
ColumnLayout {
    id: block

    property string title
    property string detail
    // Keeps the explanation to one line and both its ends visible.
    property bool isPath: false

    Layout.fillHeight: false
    spacing: 1

    Label {
        Layout.fillWidth: true
        text: block.title
        font: Typo.font(13, Font.DemiBold)
    }

    Caption {
        text: block.detail
        wrapMode: block.isPath ? Text.NoWrap : Text.Wrap
        elide: block.isPath ? Text.ElideMiddle : Text.ElideNone
    }
}
