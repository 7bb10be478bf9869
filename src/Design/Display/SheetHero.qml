import QtQuick
import QtQuick.Layouts
import Drovik.Design

// The centred head of a large sheet: its child, such as a `SymbolTile`, above a title and a subtitle.
ColumnLayout {
    id: hero

    default property alias art: artRow.data
    property string title
    property string subtitle

    Layout.topMargin: 30
    Layout.fillHeight: false
    spacing: 10

    Row {
        id: artRow

        Layout.alignment: Qt.AlignHCenter
    }

    Label {
        Layout.fillWidth: true
        text: hero.title
        font: Typo.font(22, Font.Bold)
        horizontalAlignment: Text.AlignHCenter

        Accessible.role: Accessible.Heading
    }

    Caption {
        text: hero.subtitle
        font: Typo.body
        lineHeight: 1
        horizontalAlignment: Text.AlignHCenter
    }
}
