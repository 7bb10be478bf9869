import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A heading that names what is being edited, over the sections that edit it.
ColumnLayout {
    id: panel

    property string title
    property string symbol

    Layout.fillWidth: true
    spacing: 14

    RowLayout {
        spacing: 8

        Icon {
            name: panel.symbol
            size: 13
            color: Colors.accent
        }

        Label {
            Layout.fillWidth: true
            text: panel.title
            font: Typo.font(14, Font.DemiBold)
            Accessible.role: Accessible.Heading
        }
    }
}
