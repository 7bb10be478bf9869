import QtQuick
import QtQuick.Layouts

// Takes the width that is left in a row, or the height that is left in a column.
Item {
    property bool vertical: false

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
