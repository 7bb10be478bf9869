import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A hairline across its layout.
Rectangle {
    property bool vertical: false

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
    implicitWidth: 1
    implicitHeight: 1
    color: Colors.hairline
}
