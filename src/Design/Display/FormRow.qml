import QtQuick
import QtQuick.Layouts
import Drovik.Design

// One row of a `FormCard`: a label in a column of its own, and the children side by side.
ColumnLayout {
    id: row

    default property alias content: controls.data
    property string label
    // The card's last row has no line below it.
    property bool last: false
    property alias contentSpacing: controls.spacing

    Layout.fillHeight: false
    spacing: 0

    RowLayout {
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        Layout.minimumHeight: 44
        spacing: 12

        Label {
            Layout.preferredWidth: 96
            visible: text !== ""
            text: row.label
            color: Colors.secondary
            wrapMode: Text.Wrap
        }

        RowLayout {
            id: controls

            Layout.fillHeight: false
            spacing: 8
        }
    }

    Divider {
        Layout.leftMargin: 14
        visible: !row.last
    }
}
