import QtQuick
import QtQuick.Layouts
import Drovik.Design

// Parts the buttons of a `CapsuleBar`.
Divider {
    Layout.fillHeight: false
    Layout.leftMargin: 2
    Layout.rightMargin: 2
    implicitHeight: 16
    vertical: true
    color: Colors.outline
}
